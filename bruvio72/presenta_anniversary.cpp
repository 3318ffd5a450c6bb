// The title screen's anniversary line: shown in every tenth year counted from 1993.
#include "bruvio72/front_rules.h"
#include "platform/pc.h"

namespace bruvio72 {

std::optional<std::string> anniversary_line(std::string_view date) {
  const std::string_view year = date.size() > 4 ? date.substr(date.size() - 4) : date;
  const int16_t ANNO_i = vpc::cint(vpc::val(year));
  const int16_t DIFFE_i = static_cast<int16_t>(ANNO_i - 1993);
  if (DIFFE_i % 10 != 0) return std::nullopt;
  std::string number = vpc::str(DIFFE_i);
  if (number.size() > 4) number = number.substr(number.size() - 4);
  return "***" + number + "° Anniversario (1993-"_cp + std::string(year) + ") ***";
}

}  // namespace bruvio72
