/*
 * Finds the profile file colord holds for a print queue by asking over D-Bus in three steps: the
 * device for the queue, the profile for a qualifier, and that profile's file name.
 * colordQualifiers() builds the qualifiers to try, and colordPrinterProfile() goes down the list
 * it is given until one leads to a file on disk. A failed call counts as no answer, so the caller
 * sees an empty result and not an error. A build without Qt D-Bus keeps the qualifiers and gets
 * stubs for the rest.
 */
#include "colour_proof/colord_profile.h"

#include <QFileInfo>

#ifdef VEXMIRA_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUuid>
#endif

namespace vex {

// All patterns of one colour model come before the next model's. For "color", "Plain" and 600 the
// list starts RGB.Plain.600dpi, RGB.Plain.*, RGB.*.600dpi, RGB.*.*, then repeats the four for
// CMYK. A colour mode other than "monochrome" is treated as colour.
QStringList colordQualifiers(const QString& colorMode, const QString& mediaType, int resolution) {
    const QStringList models = colorMode == QLatin1String("monochrome")
                                   ? QStringList{QStringLiteral("Gray")}
                                   : QStringList{QStringLiteral("RGB"), QStringLiteral("CMYK")};
    const QString media = mediaType.isEmpty() ? QStringLiteral("*") : mediaType;
    const QString dpi = resolution > 0 ? QStringLiteral("%1dpi").arg(resolution) : QStringLiteral("*");
    QStringList qualifiers;
    const auto add = [&](const QString& qualifier) {
        // Unknown parts are already "*", so patterns can coincide: with neither media nor
        // resolution known, all four are RGB.*.* and one is kept, which spares colord repeated
        // questions.
        if (!qualifiers.contains(qualifier)) qualifiers << qualifier;
    };
    for (const QString& model : models) {
        add(QStringLiteral("%1.%2.%3").arg(model, media, dpi));
        add(QStringLiteral("%1.%2.*").arg(model, media));
        add(QStringLiteral("%1.*.%2").arg(model, dpi));
        add(QStringLiteral("%1.*.*").arg(model));
    }
    return qualifiers;
}

#ifdef VEXMIRA_HAVE_QTDBUS

namespace {

const QString kService = QStringLiteral("org.freedesktop.ColorManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/ColorManager");
const QString kManager = QStringLiteral("org.freedesktop.ColorManager");
const QString kDevice = QStringLiteral("org.freedesktop.ColorManager.Device");
const QString kProfile = QStringLiteral("org.freedesktop.ColorManager.Profile");
// colord answers at once or not at all; a stuck bus must not hold a print.
constexpr int kCallTimeoutMs = 3000;

// A connection of its own to the bus, closed when it goes.
class BusConnection {
public:
    // Qt finds connections by name, so the fresh UUID keeps two lookups running at once from
    // sharing a connection that the first to finish would take down.
    explicit BusConnection(const QString& address)
        : name_(QStringLiteral("vexmira-colord-") + QUuid::createUuid().toString(QUuid::Id128)),
          connection_(address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, name_)
                                        : QDBusConnection::connectToBus(address, name_)) {}
    // This gives up the name; the connection itself closes when connection_, which still refers to
    // it here, is destroyed just after.
    ~BusConnection() { QDBusConnection::disconnectFromBus(name_); }
    BusConnection(const BusConnection&) = delete;
    BusConnection& operator=(const BusConnection&) = delete;
    QDBusConnection& get() { return connection_; }

private:
    // Must stay declared before connection_, whose initialiser uses it.
    QString name_;
    QDBusConnection connection_;
};

// An error reply, a timeout and a reply without arguments all give nothing, so callers may use
// constFirst() on a result without checking. The call blocks, and the timeout applies to each call
// separately.
std::optional<QDBusMessage> call(QDBusConnection& bus, const QString& path, const QString& interface,
                                 const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply;
}

}  // namespace

bool colordAvailable() { return true; }

std::optional<QString> colordPrinterProfile(const QString& queue, const QStringList& qualifiers,
                                            const QString& busAddress) {
    BusConnection connection(busAddress);
    QDBusConnection& bus = connection.get();
    if (!bus.isConnected()) return std::nullopt;
    const std::optional<QDBusMessage> device =
        call(bus, kManagerPath, kManager, QStringLiteral("FindDeviceById"), {QStringLiteral("cups-") + queue});
    if (!device) return std::nullopt;
    // An argument of another type converts to a default object path, which is empty, so the next
    // check covers that too.
    const QString devicePath = device->arguments().constFirst().value<QDBusObjectPath>().path();
    if (devicePath.isEmpty()) return std::nullopt;
    // One qualifier at a time, so that a placeholder matching an exact
    // qualifier does not hide a profile with a file for a wider one.
    for (const QString& qualifier : qualifiers) {
        const std::optional<QDBusMessage> profile = call(bus, devicePath, kDevice,
                                                         QStringLiteral("GetProfileForQualifiers"),
                                                         {QVariant::fromValue(QStringList{qualifier})});
        if (!profile) continue;
        const QString profilePath = profile->arguments().constFirst().value<QDBusObjectPath>().path();
        if (profilePath.isEmpty()) continue;
        const std::optional<QDBusMessage> filename =
            call(bus, profilePath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {kProfile, QStringLiteral("Filename")});
        if (!filename) continue;
        // Properties.Get wraps its answer in a D-Bus variant, so the value has to be unwrapped
        // before it is read as a string.
        const QString file = filename->arguments().constFirst().value<QDBusVariant>().variant().toString();
        if (!file.isEmpty() && QFileInfo(file).isFile()) return file;
    }
    return std::nullopt;
}

#else

bool colordAvailable() { return false; }

std::optional<QString> colordPrinterProfile(const QString&, const QStringList&, const QString&) {
    return std::nullopt;
}

#endif

}  // namespace vex
