#pragma once
// A relief grid read from a netCDF classic file (the 5-minute world relief):
// one float variable of two dimensions, latitude rows and longitude columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ReliefGrid {
public:
    // Reads the variable named; false with the reason in error.
    bool Load(const std::string& path, const std::string& variable, std::string& error);
    bool LoadBytes(const std::uint8_t* data, std::size_t size, const std::string& variable, std::string& error);

    std::size_t Rows() const { return rows_; }
    std::size_t Columns() const { return columns_; }
    // The value at (row, column) as stored: row 0 is the file's first.
    float At(std::size_t row, std::size_t column) const { return values_[row * columns_ + column]; }

private:
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<float> values_;
};
