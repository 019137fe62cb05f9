#include "app/cli/info_cli.h"

#include <QFileInfo>

#include "app/cli/console_dialogs.h"
#include "device/device_info_page.h"
#include "platform/app_context.h"
#include "platform/screen.h"

namespace vex {

void writeInfoFileCommand(AppContext& context, const QString& file) {
    DeviceInfoPage page(context);
    page.ShowDeviceInfo();
    page.WriteInfoFile(QFileInfo(file).absoluteFilePath());
    // Without a real screen the page leaves the screen's figures empty
    // rather than report a stand-in's; the file is still written for the
    // printer, and one line says why the screen's part is empty.
    const QString absence = context.screen().absenceReason();
    if (!absence.isEmpty()) {
        writeErrorLine(QStringLiteral("vexmira: warning: no screen to report: %1; "
                                      "Display_Pixels, Display_Width and Display_Height are left empty")
                           .arg(absence));
    }
}

}  // namespace vex
