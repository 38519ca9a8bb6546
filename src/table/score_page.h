#pragma once

#include <string>

namespace zandivar {

// n as decimal text right-aligned in five characters; longer numbers get no padding.
std::string ScoreField(int n);
// The three seats' fields of one score row, with nothing between them.
std::string ScoreLine(int seat0, int seat1, int seat2);
// The human's name on the score sheet and the status line ("Me").
std::string HumanName();
// The score sheet's heading: the human's name right-aligned over its field,
// then the opponents' names ("   Me  " and the names, two spaces between).
std::string ScoreHeading(const std::string& nameA, const std::string& nameB);

}  // namespace zandivar
