<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>levora::distribution_ui::AboutModel</name>
    <message>
        <location filename="../AboutModelDialog.cpp" line="+66"/>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (%2 won)</source>
        <translation>%1（%2 圆）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Why some range names read “3000 to 2999”</source>
        <translation>为什么有些收入范围的名称写作“3000 to 2999”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These range names end below their start: %1. Each of these ranges sits between its neighbours and stands for the people at exactly one round income, its representative income, given here in brackets. The names are the labels of the model&apos;s source table, kept as written; the model computes with the representative incomes.</source>
        <translation>以下收入范围的名称终点小于起点：%1。这些收入范围各自位于相邻的两个范围之间，代表收入恰好为一个整数额的人，即该范围的代表性收入（见括号内）。这些名称是模型原始数据表中的标签，按原样保留；模型计算时使用的是代表性收入。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; </source>
        <comment>between the items of a list</comment>
        <translation>；</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Tax A&lt;/b&gt; and &lt;b&gt;Tax B&lt;/b&gt;: the tax of one person in the range under the baseline A (the revenue and elasticity at the top) and under the reform B, in won: the revenue / 1.8 × the range&apos;s own coefficient, for the first and last range too, with no bound;</source>
        <translation>&lt;b&gt;税A&lt;/b&gt;和&lt;b&gt;税B&lt;/b&gt;：该收入范围内一人在基准A（顶部的税收总额和弹性）与改革B下的税额，单位为圆：税收总额 / 1.8 × 该范围自身的系数，第一个和最后一个范围也如此，不取界限；</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Change&lt;/b&gt;: Tax B − Tax A, in won; above zero the range pays more under B;</source>
        <translation>&lt;b&gt;变化&lt;/b&gt;：税B − 税A，单位为圆；大于零表示该范围在B下多缴税；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Tax rate change&lt;/b&gt;: the range&apos;s tax rate under B less that under A, in percentage points;</source>
        <translation>&lt;b&gt;税率变化&lt;/b&gt;：该范围在B下的税率减去在A下的税率，单位为百分点；</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Net income change&lt;/b&gt;: the income left after Tax B against that left after Tax A, less one, in percent; above zero the range gains.</source>
        <translation>&lt;b&gt;净收入变化&lt;/b&gt;：缴纳税B后剩余的收入与缴纳税A后剩余的收入之比减一，以百分比表示；大于零表示该范围受益。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comparing two taxes</source>
        <translation>比较两种税</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Compare view sets a reform B against the baseline A, range by range. Its columns:</source>
        <translation>“比较”视图逐个收入范围地将改革B与基准A对照。各列为：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where the tax under A reaches or exceeds the range&apos;s income, A leaves no net income to compare with, and the net income change is left empty: at a high revenue and a regressive elasticity this happens in the first ranges and the last.</source>
        <translation>当A下的税额达到或超过该范围的收入时，A没有留下可供比较的净收入，净收入变化因此留空：在税收总额较高且弹性为累退时，最前几个范围和最后一个范围会出现这种情况。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The model&apos;s progressivity compares the ranges&apos; average tax rates unweighted: it is the analogue of the Kakwani index, and the redistribution effect that of the Reynolds-Smolensky index, computed over the 25 ranges as if each held the same number of people. Their changes say whether B is more progressive and redistributes more than A.</source>
        <translation>模型的累进性以不加权的方式比较各收入范围的平均税率：它相当于Kakwani指数，再分配效应则相当于Reynolds-Smolensky指数，均按25个收入范围计算，如同每个范围的人数相同。它们的变化表明B是否比A更累进、再分配更多。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>What the numbers rest on</source>
        <translation>这些数字的依据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Levora&apos;s income distribution of North Korea is no survey: it is an arbitrarily simulated distribution for the year 2002. The numbers show what the model gives on it, not what people in North Korea pay.</source>
        <translation>Levora 内置的朝鲜收入分布并非调查数据，而是针对 2002 年任意模拟的分布。这些数字是模型在该分布上得出的结果，并不是朝鲜居民实际缴纳的税款。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tax burdens are real (economic) burdens: what a person bears once the tax has shifted through prices and wages, not the statutory burden, which only says who hands the tax over.</source>
        <translation>税收负担是实际（经济）负担，即税收经由价格和工资转嫁之后个人最终承担的部分，而不是法定负担；法定负担只说明由谁缴纳税款。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The elasticity</source>
        <translation>弹性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The elasticity is the income elasticity of the tax rate, the tax as a share of income. A range&apos;s tax coefficient grows with its income to the power 1 + elasticity: at 0 the tax is proportional, above 0 progressive (the rate rises with income), below 0 regressive (the rate falls). %1 suits an income tax, %2 a sales tax.</source>
        <translation>弹性是税率（税收占收入的比例）的收入弹性。一个收入范围的税收系数随其收入的 (1 + 弹性) 次方增长：弹性为 0 时为比例税，大于 0 时为累进税（税率随收入上升），小于 0 时为累退税（税率随收入下降）。所得税宜取 %1，销售税宜取 %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>What hppm means</source>
        <translation>hppm 的含义</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The progressivity and the redistribution effect are given in hppm, hundreds of parts per million: 1 hppm is %1, so %2 hppm is %3.</source>
        <translation>累进性和再分配效应以 hppm（百万分之一百，即万分之一）为单位：1 hppm 等于 %1，因此 %2 hppm 即 %3。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why ranges 1 and 25 show bounds</source>
        <translation>为什么第 1 和第 25 个收入范围显示的是界限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first range (%1) and the last (%2) are open at one end, so the model has no burden of their own to give. It shows the neighbouring range&apos;s burden as a bound instead. For a tax (a positive revenue) the burden in the first range is at most that of the second (“&lt;” in the tables) and the burden in the last at least that of the one before it (“&gt;”); for a subsidy (a negative revenue) it is the other way round. A copied table gives the number alone, with the bound in a column of its own (“upper” or “lower”).</source>
        <translation>第一个收入范围（%1）和最后一个收入范围（%2）有一端是开放的，模型无法给出它们自身的负担，因此以相邻收入范围的负担作为界限显示。对于征税（税收总额为正），第一个范围的负担至多等于第二个范围的负担（表中标为“&lt;”），最后一个范围的负担至少等于其前一个范围的负担（标为“&gt;”）；对于补贴（税收总额为负）则正好相反。复制的表格只给出数字，界限另列一栏（“upper”为上界，“lower”为下界）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Where the model leaves reality</source>
        <translation>模型脱离现实之处</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At a large revenue and a strongly regressive or progressive elasticity, a range&apos;s own tax (the revenue / 1.8 × the range&apos;s coefficient) can exceed its income, which no real tax does. The window marks such ranges in the tables and says so under the inputs.</source>
        <translation>在税收总额较大且弹性强烈累退或累进时，一个收入范围自身的税款（税收总额 / 1.8 × 该范围的系数）可能超过其收入，而现实中的税收不会如此。窗口会在表格中标出这些收入范围，并在输入框下方加以说明。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>About the model</source>
        <translation>关于模型</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::CompareChart</name>
    <message>
        <location filename="../charts/CompareChart.cpp" line="+39"/>
        <source>Net income change by income range</source>
        <translation>按收入范围的净收入变化</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Net income rises</source>
        <translation>净收入增加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Net income falls</source>
        <translation>净收入减少</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No change</source>
        <translation>无变化</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Income of the range (won)</source>
        <translation>该范围的收入（圆）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Net income change, B against A (%)</source>
        <translation>净收入变化，B对A（%）</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>A: %1 at %2 · B: %3 at %4</source>
        <comment>revenues at elasticities</comment>
        <translation>A：%1，弹性%2 · B：%3，弹性%4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Net income change by income range under B against A, from %1 % to %2 %</source>
        <translation>B对A按收入范围的净收入变化，从%1 %到%2 %</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 (income %2 won): no net income change, as the tax under A reaches the income</source>
        <translation>%1（收入%2圆）：无净收入变化，因为A下的税额达到了收入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (income %2 won): net income change %3 %</source>
        <translation>%1（收入%2圆）：净收入变化%3 %</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::CompareTableModel</name>
    <message>
        <location filename="../CompareTableModel.cpp" line="+80"/>
        <source>No change in net income: under A the tax reaches the income, which leaves no net income to compare with.</source>
        <translation>无净收入变化：A下的税额达到了收入，没有可供比较的净收入。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Range</source>
        <translation>收入范围</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Income
(won)</source>
        <translation>收入
（圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax A
(won)</source>
        <translation>税A
（圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax B
(won)</source>
        <translation>税B
（圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change
(won)</source>
        <translation>变化
（圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax rate change
(percentage points)</source>
        <translation>税率变化
（百分点）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Net income
change (%)</source>
        <translation>净收入
变化（%）</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::DistributionWindow</name>
    <message>
        <location filename="../DistributionCommands.cpp" line="+143"/>
        <source>Export &amp;table…</source>
        <translation>导出表格(&amp;T)…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export c&amp;hart…</source>
        <translation>导出图表(&amp;H)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Swap A and B</source>
        <translation>交换A和B(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset B to A</source>
        <translation>将B重置为A(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Levora Distribution</source>
        <translation>关于 Levora 税收负担分布(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the &amp;model</source>
        <translation>关于模型(&amp;M)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>By income range</source>
        <translation>按收入范围</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By elasticity</source>
        <translation>按弹性</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All ranges and elasticities: tax burden of one person (won) by income range (rows) and elasticity (columns)</source>
        <translation>全部收入范围与弹性：每人的税收负担（圆），按收入范围（行）和弹性（列）列出</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <location line="+20"/>
        <source>Export table</source>
        <translation>导出表格</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>CSV (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSON (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+20"/>
        <source>The table could not be computed.</source>
        <translation>无法计算该表格。</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <location line="+9"/>
        <source>Export chart</source>
        <translation>导出图表</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG image (*.svg)</source>
        <translation>SVG 图像 (*.svg)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width of the picture in pixels (its height follows the chart&apos;s shape):</source>
        <translation>图片宽度（像素；高度按图表比例确定）：</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>About Levora Distribution</source>
        <translation>关于 Levora 税收负担分布</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;&lt;b&gt;Levora Distribution&lt;/b&gt;, version %1&lt;/p&gt;&lt;p&gt;The tax burden, the tax rate, the progressivity and the redistribution effect of Levora&apos;s tax model for every income range and every elasticity at once.&lt;/p&gt;&lt;p&gt;Levora is free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Levora 税收负担分布&lt;/b&gt;，版本 %1&lt;/p&gt;&lt;p&gt;一次列出 Levora 税收模型在每个收入范围、每个弹性下的税收负担、税率、累进性和再分配效应。&lt;/p&gt;&lt;p&gt;Levora 是自由软件，依据 GNU 通用公共许可证第 3 版或更高版本发布。&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="+68"/>
        <source>Tax burden of one person (won), by income range (rows) and elasticity (columns). A marked cell is one where the tax exceeds the income.</source>
        <translation>每人的税收负担（圆），按收入范围（行）和弹性（列）列出。带标记的单元格表示税款超过了收入。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Levora Distribution</source>
        <translation>Levora 税收负担分布</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By &amp;income range</source>
        <translation>按收入范围(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By elasti&amp;city</source>
        <translation>按弹性(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All ranges and elasticities</source>
        <translation>全部收入范围与弹性(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ompare</source>
        <translation>比较(&amp;O)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Revenue (hundreds of millions of won)</source>
        <translation>税收总额（亿圆）(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Revenue (hundreds of millions of won)</source>
        <translation>税收总额（亿圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tax revenue to raise, in hundreds of millions of won, written with your locale&apos;s decimal separator. It is rounded to four decimals; it may be negative but not zero, and its size may be at most %1.</source>
        <translation>拟征收的税收总额，单位为亿圆，小数点按您所在地区的习惯书写。数值四舍五入到小数点后四位；可以为负数，但不能为零，其绝对值至多为 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>E&amp;lasticity</source>
        <translation>弹性(&amp;L)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Elasticity</source>
        <translation>弹性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The income elasticity of the tax rate, the tax as a share of income: 0 is a proportional tax, positive values a progressive one and negative values a regressive one. A range&apos;s tax coefficient grows with its income to the power 1 + elasticity. %1 suits an income tax, %2 a sales tax.</source>
        <translation>税率（税收占收入的比例）的收入弹性：0 为比例税，正值为累进税，负值为累退税。各收入范围的税收系数随其收入的 (1 + 弹性) 次方增长。所得税宜取 %1，销售税宜取 %2。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The revenue the estimation ran with, rounded to four decimals</source>
        <translation>估算实际采用的税收总额，已四舍五入到小数点后四位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Why the revenue cannot be estimated</source>
        <translation>该税收总额无法估算的原因</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Tax burden and tax rate by income range</source>
        <translation>各收入范围的税收负担与税率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One row per income range: its income, the tax burden of one person in it and the range&apos;s tax rate</source>
        <translation>每个收入范围一行：其收入、该范围内每人的税收负担以及该范围的税率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The revenue as a share of the income of all ranges</source>
        <translation>税收总额占全部收入范围总收入的比例</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The progressivity of the tax, in hppm (%1)</source>
        <translation>该税的累进性，单位为 hppm（%1）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The redistribution effect of the tax, in hppm (%1)</source>
        <translation>该税的再分配效应，单位为 hppm（%1）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Average tax rate (%):</source>
        <translation>平均税率（%）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progressivity (hppm):</source>
        <translation>累进性（hppm）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redistribution effect (hppm):</source>
        <translation>再分配效应（hppm）：</translation>
    </message>
    <message>
        <location line="+289"/>
        <source>Where the tax of a range exceeds its income, which no real tax does</source>
        <translation>哪些收入范围的税款超过了其收入（现实中的税收不会如此）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>At this revenue and elasticity the tax exceeds the income in these income ranges, marked in the tables: %1. The model leaves reality there.</source>
        <translation>在此税收总额和弹性下，以下收入范围的税款超过了收入（已在表格中标出）：%1。模型在这些范围脱离了现实。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; </source>
        <comment>between the names of income ranges</comment>
        <translation>；</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>Income ra&amp;nge</source>
        <translation>收入范围(&amp;N)</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>The estimation by income range, by elasticity, for every range under every elasticity, and compared with a reform</source>
        <translation>按收入范围、按弹性、在每个弹性下对每个收入范围所作的估算，以及与改革的比较</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Income range</source>
        <translation>收入范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pre-tax income range, in won, whose tax burden the table shows under every elasticity</source>
        <translation>税前收入范围（圆）；表格列出该范围在每个弹性下的税收负担</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Progressivity, redistribution and tax burden by elasticity</source>
        <translation>各弹性下的累进性、再分配效应与税收负担</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One row per elasticity: the progressivity and the redistribution effect of the tax and the tax burden of one person in the chosen income range</source>
        <translation>每个弹性一行：该税的累进性和再分配效应，以及所选收入范围内每人的税收负担</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Tax burden by income range and elasticity</source>
        <translation>按收入范围和弹性列出的税收负担</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tax burden of one person, in won, with one row per income range and one column per elasticity</source>
        <translation>每人的税收负担（圆），每个收入范围一行，每个弹性一列</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Revenue used: %1</source>
        <translation>实际采用的税收总额：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type a revenue: the box is empty.</source>
        <translation>请输入税收总额：输入框为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The revenue is not a number.</source>
        <translation>税收总额不是数字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The revenue rounds to zero at four decimals; a zero revenue cannot be estimated.</source>
        <translation>税收总额四舍五入到小数点后四位后为零；税收总额为零时无法估算。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The revenue is too large: its size may be at most %1.</source>
        <translation>税收总额过大：其绝对值至多为 %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The revenue cannot be estimated.</source>
        <translation>无法估算该税收总额。</translation>
    </message>
    <message>
        <location filename="../DistributionCompare.cpp" line="+44"/>
        <source>range %1 pays more</source>
        <translation>第%1档多缴税</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ranges %1 to %2 pay more</source>
        <translation>第%1至%2档多缴税</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>range %1 pays less</source>
        <translation>第%1档少缴税</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ranges %1 to %2 pay less</source>
        <translation>第%1至%2档少缴税</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>range %1 pays the same</source>
        <translation>第%1档缴税不变</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ranges %1 to %2 pay the same</source>
        <translation>第%1至%2档缴税不变</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every range pays more.</source>
        <translation>每个收入范围都多缴税。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every range pays less.</source>
        <translation>每个收入范围都少缴税。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No range&apos;s tax changes.</source>
        <translation>没有任何收入范围的税额发生变化。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, </source>
        <comment>between the clauses of who pays more or less</comment>
        <translation>，</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.</source>
        <comment>the end of the sentence of who pays more or less</comment>
        <translation>。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Why A and B cannot be compared</source>
        <translation>A与B无法比较的原因</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which income ranges pay more under B and which less</source>
        <translation>在B下哪些收入范围多缴税、哪些少缴税</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Tax of A and B by income range</source>
        <translation>按收入范围的A与B税额</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One row per income range: its income, the tax of one person in it under A and under B, the change in tax, in the tax rate and in net income</source>
        <translation>每个收入范围一行：其收入、该范围内一人在A和B下的税额，以及税额、税率和净收入的变化</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reform B re&amp;venue</source>
        <translation>改革B税收总额(&amp;V)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reform B revenue (hundreds of millions of won)</source>
        <translation>改革B税收总额（亿圆）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reform B elas&amp;ticity</source>
        <translation>改革B弹性(&amp;T)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reform B elasticity</source>
        <translation>改革B弹性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A is the revenue and elasticity at the top.</source>
        <translation>A为顶部的税收总额和弹性。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>变化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average tax rate (%)</source>
        <translation>平均税率（%）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progressivity (hppm)</source>
        <translation>累进性（hppm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redistribution effect (hppm)</source>
        <translation>再分配效应（hppm）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Baseline A: %1</source>
        <translation>基准A：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reform B: %1</source>
        <translation>改革B：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A and B cannot be compared.</source>
        <translation>A与B无法比较。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Compare with B: revenue %1, elasticity %2</source>
        <translation>与B比较：税收总额%1，弹性%2</translation>
    </message>
    <message>
        <location filename="../DistributionScenario.cpp" line="+94"/>
        <source>Copy as co&amp;mmand</source>
        <translation>复制为命令(&amp;M)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copies the levora-estimate command that gives the numbers of this view</source>
        <translation>复制给出此视图数字的 levora-estimate 命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restores the first inputs and size and forgets the last ones</source>
        <translation>恢复初始输入和窗口大小，并忘记上次保存的</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::ElasticityChart</name>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="+42"/>
        <source>Progressivity and redistribution effect by elasticity</source>
        <translation>各弹性下的累进性与再分配效应</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Progressivity</source>
        <translation>累进性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redistribution effect</source>
        <translation>再分配效应</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Elasticity</source>
        <translation>弹性</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+108"/>
        <source>hppm</source>
        <translation>hppm</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+111"/>
        <source>won</source>
        <translation>圆</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Tax burden in %1</source>
        <translation>%1 的税收负担</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>By elasticity at revenue %1</source>
        <translation>按弹性，税收总额 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tax burden</source>
        <translation>税收负担</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>from %1 %2 (elasticity %3) to %4 %2 (elasticity %5)</source>
        <translation>从 %1 %2（弹性 %3）到 %4 %2（弹性 %5）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By elasticity: progressivity %1; redistribution effect %2; tax burden of one person in range %3 %4</source>
        <translation>按弹性：累进性%1；再分配效应%2；收入范围 %3 中一人的税收负担%4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tax burden in %1 at elasticity %2: at most %3 won</source>
        <translation>弹性为 %2 时 %1 的税收负担：至多 %3 圆</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax burden in %1 at elasticity %2: at least %3 won</source>
        <translation>弹性为 %2 时 %1 的税收负担：至少 %3 圆</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax burden in %1 at elasticity %2: %3 won</source>
        <translation>弹性为 %2 时 %1 的税收负担：%3 圆</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 at elasticity %2: %3 hppm</source>
        <translation>弹性为 %2 时的%1：%3 hppm</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::ElasticityTableModel</name>
    <message>
        <location filename="../ElasticityTableModel.cpp" line="+103"/>
        <source>Elasticity</source>
        <translation>弹性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progressivity (hppm)</source>
        <translation>累进性（hppm）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redistribution effect (hppm)</source>
        <translation>再分配效应（hppm）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax burden (won)</source>
        <translation>税收负担（圆）</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::FileExport</name>
    <message>
        <location filename="../export/FileExport.cpp" line="+21"/>
        <source>Could not save “%1”: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Levora Distribution chart</source>
        <translation>Levora 税收负担分布图表</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the table could not be written</source>
        <translation>无法写入表格</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the chart could not be drawn</source>
        <translation>无法绘制图表</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::GridTableModel</name>
    <message>
        <location filename="../GridTableModel.cpp" line="+66"/>
        <source>Tax burden of one person (won) at elasticity %1</source>
        <translation>弹性为 %1 时每人的税收负担（圆）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax burden of one person (won) in the income range %1</source>
        <translation>收入范围 %1 内每人的税收负担（圆）</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::RangeChart</name>
    <message>
        <location filename="../charts/RangeChart.cpp" line="+34"/>
        <source>Tax rate by income range</source>
        <translation>各收入范围的税率</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tax rate of the range</source>
        <translation>该收入范围的税率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average tax rate</source>
        <translation>平均税率</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Income of the range (won)</source>
        <translation>该范围的收入（圆）</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Revenue %1, elasticity %2</source>
        <translation>税收总额 %1，弹性 %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 (income %2 won): tax rate %3 %</source>
        <translation>%1（收入 %2 圆）：税率 %3 %</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Tax rate (%)</source>
        <translation>税率（%）</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Tax rate by income range, from %1 % (%2) to %3 % (%4); average %5 %</source>
        <translation>各收入范围的税率，从 %1 %（%2）到 %3 %（%4）；平均 %5 %</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Average tax rate: %1 %</source>
        <translation>平均税率：%1 %</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::RangeTableModel</name>
    <message>
        <location filename="../RangeTableModel.cpp" line="+123"/>
        <source>Range</source>
        <translation>收入范围</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Income (won)</source>
        <translation>收入（圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax burden (won)</source>
        <translation>税收负担（圆）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax rate (%)</source>
        <translation>税率（%）</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::TableCells</name>
    <message>
        <location filename="../TableCells.h" line="+83"/>
        <source>The tax exceeds the income here: the model leaves reality.</source>
        <translation>此处税款超过了收入：模型在此脱离了现实。</translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::TableClipboard</name>
    <message>
        <location filename="../export/TableClipboard.cpp" line="+191"/>
        <source>revenue %1</source>
        <translation>税收总额 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>elasticity %1</source>
        <translation>弹性 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>range %1</source>
        <translation>收入范围 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · </source>
        <comment>between the parts of a table&apos;s title</comment>
        <translation> · </translation>
    </message>
</context>
</TS>
