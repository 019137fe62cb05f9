#include "app/cli/info_cli.h"

#include <QFileInfo>

#include "device/device_info_page.h"

namespace vex {

void writeInfoFileCommand(AppContext& context, const QString& file) {
    DeviceInfoPage page(context);
    page.ShowDeviceInfo();
    page.WriteInfoFile(QFileInfo(file).absoluteFilePath());
}

}  // namespace vex
