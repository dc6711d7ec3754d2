// SPDX-License-Identifier: GPL-3.0-or-later
// The Chinese of the texts only the web page has. Texts it shares with Levora
// Distribution take theirs from the window's translation file at build time.

export const pageChinese: Readonly<Record<string, string>> = {
    '%1 (income %2 won)': '%1（收入 %2 韩元）',
    '%1 “%2”': '%1“%2”',
    'A, B and their change': 'A、B 及其变化',
    Close: '关闭',
    'Copied: %1': '已复制：%1',
    'Copy table': '复制表格',
    'Download CSV': '下载 CSV',
    'Download JSON': '下载 JSON',
    'Download chart (SVG)': '下载图表（SVG）',
    'In the documents of levora-estimate': 'levora-estimate 文档中的说明',
    Inputs: '输入',
    Language: '语言',
    'Levora %1 · every number is computed in this page, offline': 'Levora %1 · 所有数字均在本页面中离线计算',
    'No numbers to chart: the revenue cannot be estimated.': '没有可绘制的数字：该收入无法估算。',
    'Skip to the views': '跳到视图',
    'The address could not be read (%1): the page shows the first inputs instead.':
        '无法读取网址（%1）：页面改为显示初始输入。',
    'The arrow keys read the values one by one.': '方向键逐个读出数值。',
    'The browser did not allow the copy.': '浏览器不允许复制。',
    'The table is copied.': '表格已复制。',
    'There is no table to copy: the revenue cannot be estimated.': '没有可复制的表格：该收入无法估算。',
    'There is nothing to download: the revenue cannot be estimated.': '没有可下载的内容：该收入无法估算。',
    'This page needs WebAssembly, which this browser does not offer or could not start. Levora computes every number in the page itself: please open it in a current browser, or use Levora on the desktop or levora-estimate.':
        '本页面需要 WebAssembly，但此浏览器不提供或无法启动它。Levora 在页面内计算所有数字：请在较新的浏览器中打开，或使用桌面版 Levora 或 levora-estimate。',
    'This view has no chart to download.': '此视图没有可下载的图表。',
};
