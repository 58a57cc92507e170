#pragma once

#include <QString>

#include <string>

namespace quimbel::test {

/// Where two texts part, line by line: the lines between their common start and their common end,
/// "-" for the expected ones and "+" for the actual ones, numbered, and cut short past a screenful.
std::string lineDiff(const QString& expected, const QString& actual);

} // namespace quimbel::test
