#pragma once
// The thrust-limit tables of the FADEC: TOGA, MCT and CL, each as EPR and N1,
// over pressure altitude (feet) and a temperature (degrees C). Lookups beyond
// an axis hold the end values. Each function makes a new table the caller owns.
class Table;

namespace FadecLimitTables {
std::unique_ptr<Table> NewTogaEprTable();  // altitudes -1000..8000 ft, temperatures -60..58
std::unique_ptr<Table> NewTogaN1Table();
std::unique_ptr<Table> NewMctEprTable();   // altitudes -1000..39000 ft, temperatures -60..38
std::unique_ptr<Table> NewMctN1Table();
std::unique_ptr<Table> NewClimbEprTable();
std::unique_ptr<Table> NewClimbN1Table();
}  // namespace FadecLimitTables
