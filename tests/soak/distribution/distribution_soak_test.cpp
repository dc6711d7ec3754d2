// SPDX-License-Identifier: GPL-3.0-or-later
// The soak of Levora Distribution: many random user actions on its window,
// every invariant checked after each one. LEVORA_DISTRIBUTION_SOAK_SEED fixes
// the run (by default the seed comes from the clock and is printed),
// LEVORA_DISTRIBUTION_SOAK_ACTIONS sets its length. A failure prints the
// seed, the failing action's number and the actions before it; the two
// variables set to those replay the run up to the failure.

#include "distribution_soak.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace levora::soak::distribution {
namespace {

/// Some 30 to 40 s in a RelWithDebInfo build on a two-core machine.
constexpr long DefaultActions = 2000;

class DistributionSoakTest : public ::testing::Test {
protected:
    QuietPlatform quiet;
};

TEST_F(DistributionSoakTest, RandomUserActionsKeepEveryViewTrue) {
    const std::uint64_t seed =
        numberFromEnvironment("LEVORA_DISTRIBUTION_SOAK_SEED")
            .value_or(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const auto actions =
        static_cast<long>(numberFromEnvironment("LEVORA_DISTRIBUTION_SOAK_ACTIONS").value_or(DefaultActions));
    std::cout << "soak seed " << seed << ", " << actions
              << " actions (LEVORA_DISTRIBUTION_SOAK_SEED, LEVORA_DISTRIBUTION_SOAK_ACTIONS)" << std::endl;
    DistributionSoak soak(seed, distributionActions());
    // A long run says how far it has come every 10 000 actions.
    constexpr long Stretch = 10000;
    std::string failure;
    for (long done = 0; done < actions && failure.empty();) {
        done = std::min(actions, done + Stretch);
        failure = soak.run(done);
        if (done < actions) {
            std::cout << soak.summary().substr(0, soak.summary().find('\n') + 1) << std::flush;
        }
    }
    std::cout << soak.summary() << std::flush;
    if (!failure.empty()) {
        ADD_FAILURE() << failure;
    }
}

// Faults of a window the invariants must catch: each row does what a faulty
// window would, and the soak must stop at that row with the problem named.
struct Fault {
    const char* name;
    Action row;
    const char* problem;
    friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
};

const std::array<Fault, 5> faults{{
    {"AnEditNoViewFollows",
     {"change the revenue unheard", 40, nullptr,
      [](DistributionSoak& soak) {
          const QSignalBlocker unheard(soak.revenueEdit());
          soak.revenueEdit().setText(QStringLiteral("150"));
          soak.expect().revenueMayChange = true;
      }},
     "cell (0, 2) shows"},
    {"AnElasticityNoViewFollows",
     {"choose an elasticity unheard", 40, nullptr,
      [](DistributionSoak& soak) {
          const QSignalBlocker unheard(soak.elasticityBox());
          soak.elasticityBox().setCurrentIndex((soak.elasticityBox().currentIndex() + 7) % 19);
          soak.expect().elasticity = soak.elasticityBox().currentIndex();
      }},
     "the range table's cell"},
    {"ARejectionNoViewFollows",
     {"reject the revenue unheard", 40, nullptr,
      [](DistributionSoak& soak) {
          const QSignalBlocker unheard(soak.revenueEdit());
          soak.revenueEdit().setText(QStringLiteral("abc"));
          soak.expect().revenueMayChange = true;
      }},
     "rows for a rejected revenue"},
    {"AWindowLeftUp",
     {"leave a window up", 40, nullptr,
      [](DistributionSoak& /*soak*/) {
          auto* left = new QWidget;
          left->setAttribute(Qt::WA_DeleteOnClose);
          left->setWindowTitle(QStringLiteral("left over"));
          left->show();
      }},
     "\"left over\" (QWidget) is left up"},
    {"AnUnannouncedView",
     {"switch the view unannounced", 40, nullptr,
      [](DistributionSoak& soak) { soak.tabs().setCurrentIndex((soak.view() + 1) % 3); }},
     "the view is at"},
}};

class WindowFault : public DistributionSoakTest, public ::testing::WithParamInterface<Fault> {
protected:
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowTitle() == QLatin1String("left over")) {
                top->close();
            }
        }
    }
};

TEST_P(WindowFault, StopsTheSoakAtItsRowWithTheProblemNamed) {
    std::vector<Action> actions = distributionActions();
    actions.push_back(GetParam().row);
    DistributionSoak soak(5, std::move(actions));
    const std::string failure = soak.run(400);
    ASSERT_FALSE(failure.empty()) << "the fault went unnoticed";
    EXPECT_NE(failure.find(GetParam().problem), std::string::npos) << failure;
    // The failing action is the last one logged, before the replay line.
    const std::size_t replay =
        failure.rfind("\nreplay: LEVORA_DISTRIBUTION_SOAK_SEED=5 LEVORA_DISTRIBUTION_SOAK_ACTIONS=");
    ASSERT_NE(replay, std::string::npos) << failure;
    const std::size_t lastAction = failure.rfind("\n  #", replay);
    EXPECT_NE(failure.substr(lastAction, replay - lastAction).find(GetParam().row.name), std::string::npos)
        << failure;
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowFault, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(DistributionSoakTest, TheSameSeedTakesTheSameCourse) {
    std::string first;
    {
        DistributionSoak soak(11, distributionActions());
        ASSERT_EQ(soak.run(200), "");
        first = soak.summary();
    }
    DistributionSoak again(11, distributionActions());
    ASSERT_EQ(again.run(200), "");
    const auto counts = [](const std::string& summary) { return summary.substr(summary.find('\n')); };
    EXPECT_EQ(counts(again.summary()), counts(first));
}

} // namespace
} // namespace levora::soak::distribution
