#pragma once
#include <stdexcept>
#include <string>

// The one error type of the table layer: a table file that cannot be read,
// is not a valid zlib stream, or holds a damaged cell grid, and a source
// table that cannot be packed. The message names the file and, where it
// applies, the row and column.
class TableError : public std::runtime_error {
public:
    TableError(std::string file, const std::string& what)
        : std::runtime_error(file.empty() ? what : file + ": " + what), file_(std::move(file)) {}
    const std::string& File() const { return file_; }

private:
    std::string file_;
};
