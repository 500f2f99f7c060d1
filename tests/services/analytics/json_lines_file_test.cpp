// The append-only JSON-lines file: one object per line, kept across reopening, and a file that
// cannot be written reported once.

#include "services/analytics/json_lines_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/analytics_fixture.h"

namespace drelmoor {
namespace {

using nlohmann::json;
using testing::FreshDir;
using testing::ReadLines;

TEST(JsonLinesFileTest, AppendsOneObjectPerLineAfterWhatIsThere) {
  const std::string path = FreshDir() + "/events.jsonl";
  std::ofstream(path) << "{\"earlier\":1}\n";
  JsonLinesFile file(path);
  EXPECT_TRUE(file.Append({{"a", 1}, {"text", "two\nlines"}}));
  // A second file object on the same path appends too: nothing is held open between lines.
  EXPECT_TRUE(JsonLinesFile(path).Append({{"b", 2.5}}));
  EXPECT_FALSE(file.failed());

  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], json::parse(R"({"earlier":1})"));
  EXPECT_EQ(lines[1], json::parse(R"({"a":1,"text":"two\nlines"})"));
  EXPECT_EQ(lines[2], json::parse(R"({"b":2.5})"));
}

TEST(JsonLinesFileTest, InvalidTextIsReplacedInsteadOfLosingTheLine) {
  const std::string path = FreshDir() + "/events.jsonl";
  JsonLinesFile file(path);
  EXPECT_TRUE(file.Append({{"name", std::string("bad\xff")}}));
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"].get<std::string>().substr(0, 3), "bad");
}

TEST(JsonLinesFileTest, AFileThatCannotBeWrittenIsReportedOnceAndEveryLineFails) {
  const std::string dir = FreshDir();
  testing::LogCapture log(dir);
  // A directory where the file should be: not even an all-powerful user can open it for writing.
  const std::string path = dir + "/events.jsonl";
  std::filesystem::create_directory(path);
  // No path at all (no data folder) fails the same way.
  for (const std::string& p : {path, std::string()}) {
    SCOPED_TRACE(p);
    JsonLinesFile file(p);
    EXPECT_FALSE(file.Append({{"n", 1}}));
    EXPECT_FALSE(file.Append({{"n", 2}}));
    EXPECT_TRUE(file.failed());
  }
  EXPECT_EQ(log.Count("cannot write " + path), 1u);
  EXPECT_EQ(log.Count("no file to write events to"), 1u);
}

}  // namespace
}  // namespace drelmoor
