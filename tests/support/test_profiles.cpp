#include "support/test_profiles.h"

#include <lcms2.h>

#include <QFile>

#include "colour_proof/printer_profile_source.h"

namespace vex::test {

namespace {

QByteArray saved(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

QByteArray sRgbAs(cmsProfileClassSignature deviceClass) {
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsSetDeviceClass(profile, deviceClass);
    return saved(profile);
}

}  // namespace

QByteArray sRgbProfileBytes() { return saved(cmsCreate_sRGBProfile()); }
QByteArray sRgbPrinterProfileBytes() { return sRgbAs(cmsSigOutputClass); }
QByteArray sRgbInputProfileBytes() { return sRgbAs(cmsSigInputClass); }

QByteArray genericCmykBytes() {
    QFile file(genericCmykProfileFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool genericCmykRequired() { return qEnvironmentVariable("VEXMIRA_REQUIRE_CUPS") == QLatin1String("1"); }

}  // namespace vex::test
