#pragma once
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace engine::analytics {

// Readers of an analytics file for the command line. `source` names the file in the
// messages. A line that is not a record is reported on `errors` as
// "<source>:<line>: <what>" and skipped. Both return the number of such lines.

// The last `count` records as a table: time (UTC), type, event, properties.
size_t PrintTail(std::istream& in, const std::string& source, size_t count, std::ostream& out,
                 std::ostream& errors);
// How many times each event occurs, most frequent first (ties by name).
size_t PrintSummary(std::istream& in, const std::string& source, std::ostream& out, std::ostream& errors);

}  // namespace engine::analytics
