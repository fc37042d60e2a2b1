#pragma once
// The value box of an AC source (generator, APU generator): its title and
// three rows, the load in per cent, the voltage and the frequency, each a
// whole number in its own colour; and its two "OFF" forms.
#include "ElecPageRecords.h"
#include "SystemBox.h"

struct GeneratorValues {
    struct Entry {
        double value = 0.0;
        draw::Colour colour = 0;
    } entry[3];  // load, voltage, frequency
    draw::Colour frame = 0;
    draw::Colour title = 0;
};

class Generator : public SystemBox {
public:
    Generator();

    // The values of an electrical source record in its letters' colours,
    // frame white, title white while the record's values are normal.
    static GeneratorValues ValuesOf(const ElecGeneratorCell& source);

    // After placement; nothing is drawn.
    void SetUpWithFont(const char* title, int font);
    void SetUp(const char* title) { SetUpWithFont(title, fontCode_); }

    void Update(const GeneratorValues& values);
    // "OFF" and frame in amber, the title white.
    void DrawOff();
    // "OFF" and frame in white, the title amber, then the generator's digit
    // (index 0 "1", 1 "2", any other none) white or amber.
    void DrawOff(bool numberWhite, int index);
};
