// SPDX-License-Identifier: GPL-3.0-or-later
// The module's JavaScript interface: every function of web_api.h under its
// own name, taking and returning strings, but for the grid's cells, which
// come as a Float64Array. `command` takes six arguments (the revenues in
// fixed notation) or eight (the revenues as typed, then the decimal and
// group separators they were typed with).

#include "web_api.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

using Text = const std::string&;

// The grid's cells as a Float64Array of their own, copied out of the module's memory.
emscripten::val gridCellArray(Text revenue) {
    const std::vector<double> cells = levora::web::gridCells(revenue);
    return emscripten::val(emscripten::typed_memory_view(cells.size(), cells.data()))
        .call<emscripten::val>("slice");
}

} // namespace

EMSCRIPTEN_BINDINGS(levora) {
    using namespace levora::web;
    emscripten::function("readRevenue", &readRevenue);
    emscripten::function("tableDocument", &tableDocument);
    emscripten::function("byElasticityDocument", &byElasticityDocument);
    emscripten::function("gridDocument", &gridDocument);
    emscripten::function("gridCells", &gridCellArray);
    emscripten::function("compareDocument", &compareDocument);
    emscripten::function("whoPays", &whoPays);
    emscripten::function("command",
                         emscripten::select_overload<std::string(Text, Text, Text, Text, Text, Text)>(&command));
    emscripten::function(
        "command",
        emscripten::select_overload<std::string(Text, Text, Text, Text, Text, Text, Text, Text)>(&command));
    emscripten::function("elasticityNames", &elasticityNames);
    emscripten::function("rangeNames", &rangeNames);
    emscripten::function("version", &version);
}
