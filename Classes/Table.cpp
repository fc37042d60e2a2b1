/*
 * Answers lookups by passing the arrays given at construction to an Lfi object that each table
 * owns.
 */
#include "Table.h"

#include "ConfigControl.h"

void Table::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Table Class ",
                        {"%Z% Table KT2016:002 Table $Revision: 1.4 $ ",
                         "%Z% Table KT2016:003 Table $Revision: 1.4 $ "});
}

// The empty y axis marks a one-dimensional table, for which Lookup2D gives 0.0.
Table::Table(TableArray xAxis, TableArray data) : lfi_(nullptr), xAxis_(xAxis), data_(data), yAxis_{nullptr, 0} {
    RegisterRevisions();
    lfi_.reset(new Lfi());
}

Table::Table(TableArray xAxis, TableArray yAxis, TableArray data)
    : lfi_(nullptr), xAxis_(xAxis), data_(data), yAxis_(yAxis) {
    RegisterRevisions();
    lfi_.reset(new Lfi());
}

Table::~Table() = default;

double Table::Lookup(double x) { return lfi_->Interpolate(xAxis_, data_, x); }

// The data array goes before the y axis here, unlike in the constructor.
double Table::Lookup2D(double x, double y) { return lfi_->Interpolate2D(xAxis_, data_, yAxis_, x, y); }
