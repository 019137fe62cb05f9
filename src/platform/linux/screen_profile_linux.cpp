/*
 * Finds the colour profile published for a screen, from two sources tried in turn. On the xcb
 * platform the profile's bytes are read from a property of the X11 root window. When that gives
 * nothing, or on another platform, colord is asked over the system bus, and the result carries a
 * file name instead of bytes. A step that fails gives an empty value, so the caller gets an empty
 * result rather than an error.
 */
#include <xcb/xcb.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <optional>
#include <memory>

#include "platform/screen_profile.h"

namespace vex {

namespace {

// A profile larger than this is no screen's.
constexpr qint64 kMaxProfileBytes = 64 * 1024 * 1024;
// The limit holds for one call. colordProfile makes up to three in a row, so a silent colord can
// hold up the caller for about 1.5 seconds.
constexpr int kBusTimeoutMs = 500;

// xcb hands out replies allocated with malloc and owned by the caller, so they must go through
// free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The root window's _ICC_PROFILE property (…_N for the screen of index N).
QByteArray x11Profile(int screenIndex) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return {};
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!root) return {};
    // The index picks the property's name, not another root window: index 0 reads _ICC_PROFILE,
    // index 1 reads _ICC_PROFILE_1.
    const QByteArray name = screenIndex == 0 ? QByteArray("_ICC_PROFILE")
                                             : "_ICC_PROFILE_" + QByteArray::number(screenIndex);
    // The argument 1 asks only for an existing atom. A name nobody has used comes back as
    // XCB_ATOM_NONE instead of being created on the server.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return {};
    // The length is counted in 32-bit units, hence the division by 4: 64 MiB are 16777216 units.
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> property(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root->root, atom->atom, XCB_ATOM_CARDINAL, 0, kMaxProfileBytes / 4),
        nullptr));
    // Bytes left over mean that the property is longer than the limit; a profile cut short is
    // dropped whole.
    if (!property || property->format != 8 || property->bytes_after != 0) return {};
    const int length = xcb_get_property_value_length(property.get());
    if (length <= 0) return {};
    // The bytes are copied, since the reply is freed on return.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())), length);
}

const QString kColord = QStringLiteral("org.freedesktop.ColorManager");

// One call to colord; nothing when it does not answer in time.
std::optional<QVariant> askColord(const QString& path, const QString& interface, const QString& method,
                                  const QVariantList& arguments) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(kColord, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kBusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().constFirst();
}

std::optional<QVariant> colordProperty(const QString& path, const QString& interface, const QString& name) {
    const std::optional<QVariant> value = askColord(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"), {interface, name});
    if (!value) return std::nullopt;
    // Properties.Get wraps the value in a D-Bus variant, which is taken off here.
    return qvariant_cast<QDBusVariant>(*value).variant();
}

// The file of colord's default profile (the first of the device's
// profiles) for the output of that name.
QString colordProfile(const QString& outputName) {
    if (outputName.isEmpty()) return {};
    const std::optional<QVariant> device =
        askColord(QStringLiteral("/org/freedesktop/ColorManager"), kColord, QStringLiteral("FindDeviceByProperty"),
                  {QStringLiteral("XRANDR_name"), outputName});
    if (!device) return {};
    const QString devicePath = qvariant_cast<QDBusObjectPath>(*device).path();
    if (devicePath.isEmpty()) return {};
    const std::optional<QVariant> profiles =
        colordProperty(devicePath, QStringLiteral("org.freedesktop.ColorManager.Device"), QStringLiteral("Profiles"));
    if (!profiles) return {};
    // An array of object paths arrives still marshalled, so it takes qdbus_cast to read it.
    const QList<QDBusObjectPath> paths = qdbus_cast<QList<QDBusObjectPath>>(*profiles);
    if (paths.isEmpty()) return {};
    const std::optional<QVariant> file = colordProperty(
        paths.constFirst().path(), QStringLiteral("org.freedesktop.ColorManager.Profile"), QStringLiteral("Filename"));
    return file ? file->toString() : QString();
}

}  // namespace

PublishedScreenProfile publishedScreenProfile(const QScreen& screen) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QByteArray profile = x11Profile(static_cast<int>(QGuiApplication::screens().indexOf(&screen)));
        if (!profile.isEmpty()) return {profile, QString()};
    }
    return {QByteArray(), colordProfile(screen.name())};
}

}  // namespace vex
