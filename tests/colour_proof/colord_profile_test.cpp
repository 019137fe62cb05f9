// colord's answer for a print queue, from a fake colord on a private bus:
// a queue with a real profile file, one with only CUPS's placeholder
// profiles (no file), and a queue colord does not know.
#include "colour_proof/colord_profile.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <map>

#include "colour_proof/printer_profile_source.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

// The parts of org.freedesktop.ColorManager the lookup uses. Devices by
// id; each device's profiles by qualifier, with the profile's Filename
// (empty for a placeholder).
class FakeColord : public QDBusVirtualObject {
public:
    std::map<QString, std::map<QString, QString>> devices;  // id -> qualifier -> file
    QStringList askedQualifiers;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString path = message.path();
        const QString member = message.member();
        QDBusMessage reply;
        if (member == QLatin1String("FindDeviceById")) {
            const QString id = message.arguments().value(0).toString();
            reply = devices.count(id) ? message.createReply(QVariant::fromValue(QDBusObjectPath(devicePath(id))))
                                      : message.createErrorReply(QStringLiteral("org.freedesktop.ColorManager.NotFound"),
                                                                 QStringLiteral("no device"));
        } else if (member == QLatin1String("GetProfileForQualifiers")) {
            const QStringList qualifiers = message.arguments().value(0).toStringList();
            askedQualifiers << qualifiers;
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.ColorManager.NotFound"),
                                             QStringLiteral("no profile"));
            for (const auto& [id, profiles] : devices) {
                if (devicePath(id) != path) continue;
                for (const QString& qualifier : qualifiers) {
                    if (profiles.count(qualifier))
                        reply = message.createReply(QVariant::fromValue(QDBusObjectPath(profilePath(id, qualifier))));
                }
            }
        } else if (member == QLatin1String("Get")) {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), path);
            for (const auto& [id, profiles] : devices) {
                for (const auto& [qualifier, file] : profiles) {
                    if (profilePath(id, qualifier) == path)
                        reply = message.createReply(QVariant::fromValue(QDBusVariant(file)));
                }
            }
        } else {
            return false;
        }
        connection.send(reply);
        return true;
    }

    static QString devicePath(const QString& id) {
        return QStringLiteral("/org/freedesktop/ColorManager/devices/") + QString(id).replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    static QString profilePath(const QString& id, const QString& qualifier) {
        QString name = QString(qualifier).replace(QLatin1Char('.'), QLatin1Char('_')).replace(QLatin1Char('*'), QLatin1Char('x'));
        return QStringLiteral("/org/freedesktop/ColorManager/profiles/") + QString(id).replace(QLatin1Char('-'), QLatin1Char('_')) +
               QLatin1Char('_') + name;
    }
};

// A bus of the test's own (dbus-daemon with the session configuration)
// with the fake colord served from a thread of its own, so that the
// lookup's blocking calls are answered.
class PrivateColord : public ::testing::Test {
protected:
    void SetUp() override {
        bus.setProgram(QStringLiteral("dbus-daemon"));
        bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        bus.start();
        if (!bus.waitForStarted(10000)) GTEST_SKIP() << "dbus-daemon cannot be started";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return bus.canReadLine() || (bus.waitForReadyRead(100) && bus.canReadLine()); }, 10000));
        address = QString::fromUtf8(bus.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        serviceThread.start();
        colord.moveToThread(&serviceThread);
        bool registered = false;
        QMetaObject::invokeMethod(
            &colord,
            [&] {
                QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("fake-colord"));
                registered = connection.registerVirtualObject(QStringLiteral("/org/freedesktop/ColorManager"), &colord,
                                                              QDBusConnection::SubPath) &&
                             connection.registerService(QStringLiteral("org.freedesktop.ColorManager"));
            },
            Qt::BlockingQueuedConnection);
        ASSERT_TRUE(registered);
    }
    void TearDown() override {
        if (serviceThread.isRunning()) {
            QMetaObject::invokeMethod(
                &colord, [] { QDBusConnection::disconnectFromBus(QStringLiteral("fake-colord")); },
                Qt::BlockingQueuedConnection);
            serviceThread.quit();
            serviceThread.wait();
        }
        bus.terminate();
        bus.waitForFinished(10000);
    }

    QProcess bus;
    QString address;
    QThread serviceThread;
    FakeColord colord;
    QTemporaryDir dir;
};

TEST_F(PrivateColord, GivesTheQueuesProfileFileForTheJob) {
    const QString file = dir.filePath(QStringLiteral("office.icc"));
    QFile profile(file);
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write(test::sRgbPrinterProfileBytes());
    profile.close();
    // CUPS's placeholders for every queue, and a PPD's profile for RGB at
    // 600 dpi on any media.
    colord.devices[QStringLiteral("cups-Office")] = {{QStringLiteral("RGB.*.600dpi"), file},
                                                     {QStringLiteral("RGB.."), QString()},
                                                     {QStringLiteral("Gray.."), QString()}};
    EXPECT_EQ(colordPrinterProfile(QStringLiteral("Office"), colordQualifiers(QStringLiteral("color"), {}, 600), address),
              file);
    // The same queue for a 300 dpi job: no profile of its own.
    EXPECT_EQ(colordPrinterProfile(QStringLiteral("Office"), colordQualifiers(QStringLiteral("color"), {}, 300), address),
              std::nullopt);

    PrinterProfileQuery query;
    query.queue = QStringLiteral("Office");
    query.resolution = 600;
    query.colordBus = address;
    // colord's profile comes before the user's file.
    query.userFile = dir.filePath(QStringLiteral("never-read.icc"));
    const PrinterProfile found = findPrinterProfile(query);
    EXPECT_EQ(found.source, file);
    EXPECT_EQ(found.name, QStringLiteral("office.icc"));
    EXPECT_EQ(found.origin, ProfileOrigin::Colord);
    EXPECT_EQ(found.bytes, test::sRgbPrinterProfileBytes());
}

TEST_F(PrivateColord, PlaceholdersWithoutAFileDoNotCount) {
    colord.devices[QStringLiteral("cups-Driverless")] = {{QStringLiteral("RGB.*.*"), QString()},
                                                         {QStringLiteral("Gray.*.*"), QString()},
                                                         {QStringLiteral("CMYK.*.*"), QString()}};
    EXPECT_EQ(colordPrinterProfile(QStringLiteral("Driverless"), colordQualifiers(QStringLiteral("color"), {}, 600),
                                   address),
              std::nullopt);
    EXPECT_TRUE(colord.askedQualifiers.contains(QStringLiteral("RGB.*.*")));
    // A file named that is not there counts no more than none.
    colord.devices[QStringLiteral("cups-Driverless")][QStringLiteral("CMYK.*.*")] = dir.filePath(QStringLiteral("gone.icc"));
    EXPECT_EQ(colordPrinterProfile(QStringLiteral("Driverless"), colordQualifiers(QStringLiteral("color"), {}, 600),
                                   address),
              std::nullopt);
}

TEST_F(PrivateColord, AQueueColordDoesNotKnowHasNoProfile) {
    PrinterProfileQuery query;
    query.queue = QStringLiteral("Unknown");
    query.colordBus = address;
    QStringList skipped;
    EXPECT_FALSE(findPrinterOwnProfile(query, skipped).has_value());
    EXPECT_TRUE(skipped.isEmpty());
    if (test::genericCmykBytes().isEmpty()) return;  // the generic simulation is not installed
    const PrinterProfile generic = findPrinterProfile(query);
    EXPECT_EQ(generic.name, QStringLiteral("汎用 CMYK（シミュレーション）"));
    EXPECT_EQ(generic.origin, ProfileOrigin::Generic);
}

TEST(ColordQualifiers, MostExactFirstAndGrayForMonochrome) {
    EXPECT_EQ(colordQualifiers(QStringLiteral("monochrome"), QStringLiteral("Plain"), 600),
              (QStringList{QStringLiteral("Gray.Plain.600dpi"), QStringLiteral("Gray.Plain.*"),
                           QStringLiteral("Gray.*.600dpi"), QStringLiteral("Gray.*.*")}));
    const QStringList colour = colordQualifiers(QStringLiteral("color"), {}, 0);
    EXPECT_EQ(colour, (QStringList{QStringLiteral("RGB.*.*"), QStringLiteral("CMYK.*.*")}));
}

}  // namespace
}  // namespace vex
