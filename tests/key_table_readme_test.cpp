// The README's table of keys is the key table (app/keys.txt): the same rows in the same order,
// each with the same names and words, so that the front door says what --help, the page, the
// manual page and the Windows read-me say.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/key_table.h"

namespace {

struct Row {
  std::string keys;
  std::string action;
};

// The rows of the table under "## Keys", without its heading row and its rule.
std::vector<Row> ReadMeKeyRows() {
  std::ifstream readMe(PARTICLES_README);
  std::vector<Row> rows;
  std::string line;
  bool inSection = false;
  while (std::getline(readMe, line)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Keys";
    if (!inSection || line.rfind("| ", 0) != 0) continue;
    const std::size_t middle = line.find(" | ", 2);
    if (middle == std::string::npos || line.size() < middle + 5) continue;
    rows.push_back({line.substr(2, middle - 2), line.substr(middle + 3, line.size() - middle - 5)});
  }
  if (rows.size() >= 2) rows.erase(rows.begin(), rows.begin() + 2);
  return rows;
}

TEST(KeyTableInTheReadMe, IsTheKeyTableRowForRow) {
  const std::vector<Row> rows = ReadMeKeyRows();
  ASSERT_EQ(rows.size(), std::size(KeyTable))
      << "rows of the README's table of keys, in " << PARTICLES_README;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].keys, KeyTable[i].keys) << "the README's row " << i + 1;
    EXPECT_EQ(rows[i].action, KeyTable[i].action) << "the README's row " << i + 1;
  }
}

}  // namespace
