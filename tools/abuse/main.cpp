// Ill-treats the game in search of faults. See docs/abuse.md.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>

#include "engine/base/format.h"
#include "engine/content/content.h"
#include "tools/abuse/abuse.h"

namespace lawn {
namespace {

// Holds makers and not objects, so only the chosen abuse is built. The keys are also the names
// that the command line accepts, which is why the lookup in survives cannot miss.
const std::map<std::string, std::unique_ptr<Abuse> (*)()> abuses{
    {"inputs", random_inputs}, {"fights", all_fights}, {"kills", kills_while_saving}};

struct Options {
  std::string abuse;
  int first = 0;
  int step = 1;
  // Below zero, rounds are played up to the abuse's own number.
  int rounds = -1;
};

bool survives(const Options& options) {
  const std::unique_ptr<Abuse> abuse = abuses.at(options.abuse)();
  int played = 0;
  int failed = 0;
  // With a number given, exactly that many are played, even past the abuse's full form. Four
  // processes with a step of 4 and first rounds 0 to 3 share the work without overlap.
  for (int round = options.first; options.rounds < 0 ? round < abuse->rounds() : played < options.rounds;
       round += options.step, ++played) {
    fmt::print("round {}: {}\n", round, abuse->title(round));
    std::fflush(stdout);  // After a crash, the last line tells what to play again.
    // A fault ends its own round only, and the next is still played.
    try {
      abuse->play(round);
    } catch (const std::exception& fault) {
      fmt::print("FAULT in round {}: {}\n", round, fault.what());
      ++failed;
    }
  }
  fmt::print("{} of {} rounds played, {} failed: {}\n", played, abuse->rounds(), failed, abuse->summary());
  // Faults noted by the shipped content fail the run too, even when no round threw.
  return failed == 0 && Content::shipped().faults().empty();
}

}  // namespace
}  // namespace lawn

// The handler of the whole function catches what is thrown outside the rounds, such as while an
// abuse is being built.
int main(int argc, char** argv) try {
  lawn::Options options;
  CLI::App command("Ill-treats the game in seeded rounds");
  command.add_option("abuse", options.abuse, "What to do to it")->required()->check(CLI::IsMember(lawn::abuses));
  command.add_option("--first", options.first, "The first round")->check(CLI::NonNegativeNumber)->capture_default_str();
  command.add_option("--step", options.step, "From one round to the next")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--rounds", options.rounds, "How many to play; by default, to the end of the full form");
  CLI11_PARSE(command, argc, argv);
  return lawn::survives(options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lawnline-abuse: {}\n", error.what());
  return 1;
}
