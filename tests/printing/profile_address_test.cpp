// The addresses a printer's profiles are fetched from: only http and https
// (ipp and ipps standing for them), only on the printer's own host.
#include "printing/profile_address.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

// One address and its expected outcome. A null refused means the address must be accepted with the
// three fields before it. Otherwise those fields are fillers that the test never reads.
struct AddressRow {
    const char* name;
    const char* url;
    // What is fetched: secure, port and resource; or, with `refused`, the
    // words of the reason.
    bool secure;
    int port;
    const char* resource;
    // UTF-16 text, since the reasons are in Japanese and are read with QString::fromUtf16. A
    // fragment is enough, as the test looks for it within the whole message.
    const char16_t* refused;
};

void PrintTo(const AddressRow& row, std::ostream* out) { *out << row.name; }

class ProfileAddresses : public ::testing::TestWithParam<AddressRow> {};

TEST_P(ProfileAddresses, AreFetchedOnlyFromThePrintersHostOverHttp) {
    const AddressRow& row = GetParam();
    // The result is a variant: a ProfileAddress when the address may be fetched, or a QString with
    // the reason when it may not.
    const auto checked = checkProfileAddress(QString::fromUtf8(row.url), QStringLiteral("printer.example"));
    if (row.refused) {
        ASSERT_TRUE(std::holds_alternative<QString>(checked)) << row.url;
        EXPECT_TRUE(std::get<QString>(checked).contains(QString::fromUtf16(row.refused)))
            << std::get<QString>(checked).toStdString();
        // A refused row holds no ProfileAddress, so going on would only fail the next assertion.
        return;
    }
    // The message is evaluated only when the assertion fails. Reading the QString on success would
    // throw, because the variant then holds the address.
    ASSERT_TRUE(std::holds_alternative<ProfileAddress>(checked)) << std::get<QString>(checked).toStdString();
    const ProfileAddress& address = std::get<ProfileAddress>(checked);
    EXPECT_EQ(address.secure, row.secure);
    EXPECT_EQ(address.port, row.port);
    EXPECT_EQ(address.resource, QString::fromLatin1(row.resource));
}

// The port comes from the address or else from the scheme: 80 for http, 631 for ipp. The host must
// match as a whole, apart from case and a final dot, so evil-printer.example is refused although
// it ends in printer.example. The resource keeps its query and its %20 as written, loses the
// fragment, and becomes "/" when there is no path.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileAddresses,
    ::testing::Values(
        AddressRow{"Http", "http://printer.example/icc/office.icc", false, 80, "/icc/office.icc", nullptr},
        AddressRow{"HttpsWithPort", "https://printer.example:8443/p.icc?v=2", true, 8443, "/p.icc?v=2", nullptr},
        AddressRow{"IppIsHttpOnPort631", "ipp://printer.example/ipp/profile.icc", false, 631, "/ipp/profile.icc", nullptr},
        AddressRow{"IppsIsHttps", "ipps://printer.example:443/p.icc", true, 443, "/p.icc", nullptr},
        AddressRow{"HostInCapitalsWithFinalDot", "HTTP://Printer.Example./p.icc", false, 80, "/p.icc", nullptr},
        AddressRow{"NoPath", "http://printer.example", false, 80, "/", nullptr},
        AddressRow{"FragmentDropped", "http://printer.example/p.icc#part", false, 80, "/p.icc", nullptr},
        AddressRow{"EncodedSpaceKept", "http://printer.example/my%20profile.icc", false, 80, "/my%20profile.icc", nullptr},
        AddressRow{"RawSpace", "http://printer.example/my profile.icc", false, 0, "", u"読めません"},
        AddressRow{"OtherHost", "http://elsewhere.example/p.icc", false, 0, "", u"ではなく elsewhere.example にあります"},
        AddressRow{"HostThatOnlyEndsTheSame", "http://evil-printer.example/p.icc", false, 0, "", u"ではなく"},
        AddressRow{"AddressOfTheHost", "http://127.0.0.1/p.icc", false, 0, "", u"ではなく 127.0.0.1 にあります"},
        AddressRow{"UserAndPassword", "http://me:pw@printer.example/p.icc", false, 0, "", u"パスワード"},
        AddressRow{"File", "file:///etc/passwd", false, 0, "", u"http や https のアドレスではありません"},
        AddressRow{"Ftp", "ftp://printer.example/p.icc", false, 0, "", u"http や https のアドレスではありません"},
        AddressRow{"Relative", "/p.icc", false, 0, "", u"読めません"},
        AddressRow{"Empty", "", false, 0, "", u"アドレスがありません"},
        AddressRow{"NoHost", "http:///p.icc", false, 0, "", u"ホストがありません"},
        AddressRow{"BadPort", "http://printer.example:99999/p.icc", false, 0, "", u""},
        AddressRow{"NotAnAddress", "http://printer example/p.icc", false, 0, "", u""}),
    [](const ::testing::TestParamInfo<AddressRow>& info) { return std::string(info.param.name); });

// The scheme and host are acceptable, so only the length, 23 characters plus 2000, can cause the
// refusal. The reason is checked to make sure of that.
TEST(ProfileAddressLength, AVeryLongAddressIsRefused) {
    const QString url = QStringLiteral("http://printer.example/") + QString(2000, QLatin1Char('a'));
    const auto checked = checkProfileAddress(url, QStringLiteral("printer.example"));
    ASSERT_TRUE(std::holds_alternative<QString>(checked));
    EXPECT_TRUE(std::get<QString>(checked).contains(QStringLiteral("長すぎます")));
}

// The address would pass for printer.example. With no host to compare against, the check must
// refuse rather than let every host through.
TEST(ProfileAddressHost, NoHostKnownForThePrinterRefusesEveryAddress) {
    EXPECT_TRUE(std::holds_alternative<QString>(checkProfileAddress(QStringLiteral("http://printer.example/p.icc"), {})));
}

}  // namespace
}  // namespace vex
