<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>levora::distribution::FileExport</name>
    <message>
        <location filename="../export/FileExport.cpp" line="20"/>
        <source>Could not save “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/FileExport.cpp" line="76"/>
        <source>Levora Distribution chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/FileExport.cpp" line="98"/>
        <source>the table could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/FileExport.cpp" line="106"/>
        <source>the chart could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>levora::distribution::TableClipboard</name>
    <message>
        <location filename="../export/TableClipboard.cpp" line="150"/>
        <source>revenue %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/TableClipboard.cpp" line="153"/>
        <source>elasticity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/TableClipboard.cpp" line="156"/>
        <source>range %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/TableClipboard.cpp" line="158"/>
        <source> · </source>
        <comment>between the parts of a table&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::DistributionWindow</name>
    <message>
        <location filename="../DistributionCommands.cpp" line="114"/>
        <source>Export &amp;table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="116"/>
        <source>Export c&amp;hart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="117"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="118"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="120"/>
        <source>&amp;About Levora Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="127"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="132"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="134"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="169"/>
        <source>By income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="171"/>
        <source>By elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="173"/>
        <source>All ranges and elasticities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="215"/>
        <location filename="../DistributionCommands.cpp" line="225"/>
        <source>Export table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="215"/>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="215"/>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="223"/>
        <source>The table could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="237"/>
        <location filename="../DistributionCommands.cpp" line="244"/>
        <source>Export chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="237"/>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="237"/>
        <source>SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="250"/>
        <source>About Levora Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionCommands.cpp" line="251"/>
        <source>&lt;p&gt;&lt;b&gt;Levora Distribution&lt;/b&gt;, version %1&lt;/p&gt;&lt;p&gt;The tax burden, the tax rate, the progressivity and the redistribution effect of Levora&apos;s tax model for every income range and every elasticity at once.&lt;/p&gt;&lt;p&gt;Levora is free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="73"/>
        <source>Levora Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="79"/>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="80"/>
        <source>The estimation by income range, by elasticity, and for every range under every elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="82"/>
        <source>By &amp;income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="83"/>
        <source>By elasti&amp;city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="84"/>
        <source>&amp;All ranges and elasticities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="98"/>
        <source>&amp;Revenue (hundreds of millions of won)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="102"/>
        <source>Revenue (hundreds of millions of won)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="104"/>
        <source>The tax revenue to raise, in hundreds of millions of won, written with your locale&apos;s decimal separator. It is rounded to four decimals; it may be negative but not zero, and its size may be at most %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="111"/>
        <source>E&amp;lasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="119"/>
        <source>Elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="121"/>
        <source>The income elasticity of the tax rate, the tax as a share of income: 0 is a proportional tax, positive values a progressive one and negative values a regressive one. A range&apos;s tax coefficient grows with its income to the power 1 + elasticity. 0.3 suits an income tax, -0.4 a sales tax.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="127"/>
        <source>Revenue used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="129"/>
        <source>The revenue the estimation ran with, rounded to four decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="130"/>
        <source>Input problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="131"/>
        <source>Why the revenue cannot be estimated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="161"/>
        <source>Tax burden and tax rate by income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="162"/>
        <source>One row per income range: its income, the tax burden of one person in it and the range&apos;s tax rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="165"/>
        <source>Average tax rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="166"/>
        <source>The revenue as a share of the income of all ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="167"/>
        <source>Progressivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="168"/>
        <source>The progressivity of the tax, in hppm (0.0001)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="169"/>
        <source>Redistribution effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="170"/>
        <source>The redistribution effect of the tax, in hppm (0.0001)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="172"/>
        <source>Average tax rate (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="173"/>
        <source>Progressivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="174"/>
        <source>Redistribution effect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="178"/>
        <source>Tax rate by income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="191"/>
        <source>Income ra&amp;nge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="199"/>
        <source>Income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="200"/>
        <source>The pre-tax income range, in won, whose tax burden the table shows under every elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="208"/>
        <source>Progressivity, redistribution and tax burden by elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="209"/>
        <source>One row per elasticity: the progressivity and the redistribution effect of the tax and the tax burden of one person in the chosen income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="215"/>
        <source>Progressivity and redistribution by elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="234"/>
        <source>Tax burden by income range and elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="235"/>
        <source>The tax burden of one person, in won, with one row per income range and one column per elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="325"/>
        <source>Revenue used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="330"/>
        <source>Type a revenue: the box is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="331"/>
        <source>The revenue is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="334"/>
        <source>The revenue rounds to zero at four decimals; a zero revenue cannot be estimated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="338"/>
        <source>The revenue is too large: its size may be at most %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DistributionWindow.cpp" line="341"/>
        <source>The revenue cannot be estimated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::ElasticityChart</name>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="43"/>
        <source>Progressivity and redistribution effect by elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="56"/>
        <source>Progressivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="58"/>
        <source>Redistribution effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="68"/>
        <source>Elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="70"/>
        <source>hppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="104"/>
        <source>Range %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="128"/>
        <source>from %1 hppm (elasticity %2) to %3 hppm (elasticity %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="135"/>
        <source>Progressivity and redistribution effect by elasticity for range %1: progressivity %2; redistribution effect %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/ElasticityChart.cpp" line="148"/>
        <source>%1 at elasticity %2: %3 hppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::ElasticityTableModel</name>
    <message>
        <location filename="../ElasticityTableModel.cpp" line="68"/>
        <source>Elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ElasticityTableModel.cpp" line="70"/>
        <source>Progressivity (hppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ElasticityTableModel.cpp" line="72"/>
        <source>Redistribution effect (hppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ElasticityTableModel.cpp" line="74"/>
        <source>Tax burden (won)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::RangeChart</name>
    <message>
        <location filename="../charts/RangeChart.cpp" line="36"/>
        <source>Tax rate by income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="48"/>
        <source>Tax rate of the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="53"/>
        <source>Average tax rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="63"/>
        <source>Income range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="66"/>
        <source>Tax rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="105"/>
        <source>Elasticity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="131"/>
        <source>Tax rate by income range, from %1 % (%2) to %3 % (%4); average %5 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="143"/>
        <source>%1: %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../charts/RangeChart.cpp" line="152"/>
        <source>Average tax rate: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>levora::distribution_ui::RangeTableModel</name>
    <message>
        <location filename="../RangeTableModel.cpp" line="95"/>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../RangeTableModel.cpp" line="97"/>
        <source>Income (won)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../RangeTableModel.cpp" line="99"/>
        <source>Tax burden (won)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../RangeTableModel.cpp" line="101"/>
        <source>Tax rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
