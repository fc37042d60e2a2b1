#pragma once
// One- and two-dimensional interpolation tables over constant arrays, which
// the table does not copy: they must outlive it.
#include <memory>
#include "Lfi.h"

class Table {
public:
    Table(TableArray xAxis, TableArray data);
    Table(TableArray xAxis, TableArray yAxis, TableArray data);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Linear in x, the end values held outside the axis. 0.0 for an empty table.
    double Lookup(double x);
    // Linear in x and then in y; 0.0 for a one-dimensional or empty table.
    double Lookup2D(double x, double y);

    Lfi& GetInterpolator() { return *lfi_; }

private:
    static void RegisterRevisions();

    std::unique_ptr<Lfi> lfi_;
    TableArray xAxis_;
    TableArray data_;
    TableArray yAxis_;
};
