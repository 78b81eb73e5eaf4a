// What the fuzz targets share to turn their bytes into the game's inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis::fuzz {

// A private folder for the files a reader is given, removed when the run ends; in memory where
// the system has a memory file system, and nothing is synced to the disk. Ends in "/".
const std::string& Folder();
// The bytes as a file of that name in Folder(); its path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string_view Text(const std::uint8_t* data, std::size_t size);
std::string_view FirstLine(std::string_view text);

// A position from a few bytes, so that a short input still puts its pieces anywhere on a board of
// any size (a layout line needs a character for every cell, and ranks a crowded board): rows,
// columns, the King's row and column, the number of further pieces, then a cell and what stands
// there ("E", "H", "0", "1") for each. Made into a layout line, so the game starts on it as on a
// file's; the bytes after it are returned.
std::string_view CompactPosition(std::string_view bytes, std::string& line);
// The input's position as a layout line: the input's first line when it starts with a digit
// (the shipped layouts and the inputs kept from earlier runs), otherwise a compact position. The
// bytes after the position are returned.
std::string_view PositionOf(std::string_view text, std::string& line);

}  // namespace corvantis::fuzz
