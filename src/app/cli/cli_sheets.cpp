#include "app/cli/cli_sheet.h"

namespace vex {

// Each sheet's entry is built in its own file under app/cli/; adding a
// sheet to the command line is one declaration and one line of the table.
CliSheet colorSampleCliSheet();
CliSheet printAreaCliSheet();
CliSheet webColorCliSheet();
CliSheet gradationCliSheet();
CliSheet specifiedColorCliSheet();

const std::vector<CliSheet>& cliSheets() {
    static const std::vector<CliSheet> sheets = {
        colorSampleCliSheet(),
        printAreaCliSheet(),
        webColorCliSheet(),
        gradationCliSheet(),
        specifiedColorCliSheet(),
    };
    return sheets;
}

}  // namespace vex
