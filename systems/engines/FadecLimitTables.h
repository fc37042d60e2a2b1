#pragma once
// The thrust-limit tables of the FADEC: TOGA, MCT and CL, each as EPR and N1,
// over pressure altitude (feet) and a temperature (degrees C). Lookups beyond
// an axis hold the end values. Each function makes a new table the caller owns.
class Table;

namespace FadecLimitTables {
Table* NewTogaEprTable();  // altitudes -1000..8000 ft, temperatures -60..58
Table* NewTogaN1Table();
Table* NewMctEprTable();   // altitudes -1000..39000 ft, temperatures -60..38
Table* NewMctN1Table();
Table* NewClimbEprTable();
Table* NewClimbN1Table();
}  // namespace FadecLimitTables
