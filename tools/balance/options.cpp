/*
 * Turns the command line into an Options value and holds the help text. ParseOptions reads the
 * arguments once from left to right and gives up at the first bad one, while ReadInt does the
 * number and range checks for the numeric options. The result counts as good only when ok is true:
 * help and errors come back early with ok still false and the options only partly filled in. An
 * option given twice keeps its last value.
 */
#include "options.h"

#include <charconv>
#include <limits>

namespace balance {
namespace {

// A whole number in [lo, hi], the whole text and nothing else.
bool ReadInt(const std::string& text, long long lo, long long hi, long long& out) {
  long long v = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a minus sign but no leading space or plus. Text such as "40x" stops at the x,
  // so ptr falls short of end; empty or overflowing text sets ec. out is written only on success.
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

const char* Usage() {
  return "usage: balance --games N --policy NAME|all --out DIR [--seed S] [--max-runs R]\n"
         "               [--jobs J] [--away-every K] [--away-minutes M] [--no-report]\n"
         "  --games N         games per policy, each from a fresh game (1 to 100000)\n"
         "  --policy NAME     a player policy, or all of them\n"
         "  --out DIR         where the CSV of each game, the charts and report.html go\n"
         "  --seed S          seed of the first game; game i plays with S + i (default 1)\n"
         "  --max-runs R      a game stops after R runs if it has not reached the bottom of\n"
         "                    the last map (default 400)\n"
         "  --jobs J          games played side by side in processes of their own (default 1)\n"
         "  --away-every K    the player leaves the game after every K runs (default 5)\n"
         "  --away-minutes M  for M minutes each time (default 60; 0: never away)\n"
         "  --no-report       write the CSVs only\n";
}

Parsed ParseOptions(const std::vector<std::string>& args) {
  Parsed p;
  Options& o = p.options;
  // The defaults in Options cannot show whether the user gave an option, so the required ones are
  // noted separately.
  bool haveGames = false, havePolicy = false, haveOut = false;
  auto fail = [&](std::string why) {
    p.error = std::move(why);
    return p;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help ends the parse at once, so the required options may be missing; an error further left
    // still wins.
    if (a == "--help" || a == "-h") {
      p.help = true;
      return p;
    }
    if (a == "--no-report") {
      o.report = false;
      continue;
    }
    // Tested before the value is fetched, so a mistyped last option is called unknown instead of
    // lacking a value.
    const bool known = a == "--games" || a == "--policy" || a == "--out" || a == "--seed" ||
                       a == "--max-runs" || a == "--jobs" || a == "--away-every" ||
                       a == "--away-minutes";
    if (!known) return fail("unknown option \"" + a + "\"");
    if (i + 1 >= args.size()) return fail(a + " needs a value");
    // Moves i past the value, so the loop does not read it as an option.
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--games") {
      if (!ReadInt(v, 1, 100000, n)) return fail("--games needs a whole number from 1 to 100000, not \"" + v + "\"");
      o.games = int(n);
      haveGames = true;
    } else if (a == "--policy") {
      if (v == "all") {
        o.policies = Policies();
      } else if (auto policy = FindPolicy(v)) {
        o.policies = {*policy};
      } else {
        return fail("no policy named \"" + v + "\"; the policies are " + PolicyNames() + " (or all)");
      }
      havePolicy = true;
    } else if (a == "--out") {
      if (v.empty()) return fail("--out needs a folder");
      o.out = v;
      haveOut = true;
    } else if (a == "--seed") {
      // ReadInt works in signed long long, so the largest seed is that type's maximum, not the
      // full range of uint64_t.
      if (!ReadInt(v, 0, std::numeric_limits<long long>::max(), n))
        return fail("--seed needs a whole number of 0 or more, not \"" + v + "\"");
      o.seed = uint64_t(n);
    } else if (a == "--max-runs") {
      if (!ReadInt(v, 1, 100000, n)) return fail("--max-runs needs a whole number from 1 to 100000, not \"" + v + "\"");
      o.maxRuns = int(n);
    } else if (a == "--jobs") {
      if (!ReadInt(v, 1, 64, n)) return fail("--jobs needs a whole number from 1 to 64, not \"" + v + "\"");
      o.jobs = int(n);
    } else if (a == "--away-every") {
      if (!ReadInt(v, 1, 100000, n)) return fail("--away-every needs a whole number from 1 to 100000, not \"" + v + "\"");
      o.awayEvery = int(n);
    } else if (a == "--away-minutes") {
      if (!ReadInt(v, 0, 100000, n)) return fail("--away-minutes needs a whole number from 0 to 100000, not \"" + v + "\"");
      o.awayMinutes = int(n);
    }
  }
  // Only the first missing option is reported, in this order.
  if (!haveGames) return fail("--games is missing");
  if (!havePolicy) return fail("--policy is missing");
  if (!haveOut) return fail("--out is missing");
  p.ok = true;
  return p;
}

}  // namespace balance
