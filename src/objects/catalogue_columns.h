// One column of a catalogue of rows, as the game's per-row tables hold it.
#pragma once

#include <string>
#include <vector>

template <class Value, class Table, class Entry, class Field>
std::vector<Value> CatalogueColumn(const Table& table, Field Entry::*field) {
  std::vector<Value> column;
  column.reserve(table.size());
  for (const Entry& row : table) column.push_back(Value(row.*field));
  return column;
}
