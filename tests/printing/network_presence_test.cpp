/*
 * Feeds scripted search rounds to a NetworkPresence and checks which printers it keeps. Each table
 * row starts an object from an earlier search's names, plays its rounds through seen(), lost() and
 * endRound(), then compares present(). A separate test checks what seen() returns.
 */
#include "printing/network_presence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

// One round of a search: what it reported, and what ending it must drop.
struct Round {
    QStringList seen;
    QStringList lost;
    // Names passed to lost() are not expected here: in ReportedGoneLeavesAtOnce, B is lost, yet
    // this list is empty.
    QStringList gone;  // expected from endRound()
};

struct PresenceCase {
    const char* name;
    QStringList before;  // what an earlier search found
    std::vector<Round> rounds;
    // Order counts, as QStringList compares by position: SeenEveryRoundStays reports B before A in
    // round two and still expects A, B.
    QStringList present;  // expected at the end
};

void PrintTo(const PresenceCase& c, std::ostream* os) {
    *os << c.name;
}

class NetworkPresenceRounds : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(NetworkPresenceRounds, DropsAPrinterMissingFromRoundsInARow) {
    NetworkPresence presence(GetParam().before);
    for (size_t i = 0; i < GetParam().rounds.size(); ++i) {
        const Round& round = GetParam().rounds[i];
        // Sightings go in before losses, so a name in both lists ends the round absent.
        for (const QString& name : round.seen) presence.seen(name);
        for (const QString& name : round.lost) presence.lost(name);
        EXPECT_EQ(presence.endRound(), round.gone) << "round " << i + 1;
    }
    EXPECT_EQ(presence.present(), GetParam().present);
}

const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C");

// Misses must be consecutive: in OneMissedRoundDropsNothing, B misses rounds two and four, but
// round three clears the first miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkPresenceRounds,
    ::testing::Values(
        PresenceCase{"SeenEveryRoundStays",
                     {},
                     {{{A, B}, {}, {}}, {{B, A}, {}, {}}, {{A, B}, {}, {}}},
                     {A, B}},
        PresenceCase{"OneMissedRoundDropsNothing",
                     {},
                     {{{A, B}, {}, {}}, {{A}, {}, {}}, {{A, B}, {}, {}}, {{A}, {}, {}}},
                     {A, B}},
        PresenceCase{"TwoMissedRoundsInARowDrop",
                     {},
                     {{{A, B}, {}, {}}, {{A}, {}, {}}, {{A}, {}, {B}}},
                     {A}},
        PresenceCase{"FoundAgainAfterItWasDropped",
                     {},
                     {{{A}, {}, {}}, {{}, {}, {}}, {{}, {}, {A}}, {{A}, {}, {}}},
                     {A}},
        PresenceCase{"ReportedGoneLeavesAtOnce", {}, {{{A, B}, {}, {}}, {{A, B}, {B}, {}}}, {A}},
        PresenceCase{"AnEarlierSearchsPrinterNotAnnouncedAgainIsDropped",
                     {A, B},
                     {{{B, C}, {}, {}}, {{B, C}, {}, {A}}},
                     {B, C}},
        PresenceCase{"SeenTwiceInARoundCountsOnce",
                     {},
                     {{{A, A}, {}, {}}, {{}, {}, {}}, {{}, {}, {A}}},
                     {}}),
    [](const ::testing::TestParamInfo<PresenceCase>& info) {
        // GoogleTest builds the test's name from this, so it must be unique and hold only letters,
        // digits or underscores.
        return std::string(info.param.name);
    });

// Only a printer not present before is new.
TEST(NetworkPresence, SeenSaysWhetherThePrinterIsNew) {
    NetworkPresence presence({A});
    EXPECT_FALSE(presence.seen(A));
    EXPECT_TRUE(presence.seen(B));
    EXPECT_FALSE(presence.seen(B));
    presence.lost(B);
    // The loss took B out at once, without endRound(), so B counts as new again.
    EXPECT_TRUE(presence.seen(B));
}

}  // namespace
}  // namespace vex
