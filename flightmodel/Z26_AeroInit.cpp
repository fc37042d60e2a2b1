// Construction, destruction and ident registration of the Z26 aerodynamic model.
#include <cstring>

#include "AeroInputFields.h"
#include "AeroOutputArea.h"
#include "AeroStall.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "EngineeringFilter.h"
#include "InitMessage.h"
#include "Z26_Aero.h"
#include "Z26_AeroTables.h"

namespace {
// Passed to the filter's constructor as its lag time. alphaLag_ is created only when there is a
// block.
constexpr double kAlphaLagTime = 0.001;  // s: any model step passes the input straight through
// The slot number that the constructor hands to InitMessage along with the block.
constexpr int kStartupSlot = 3;
}  // namespace

// With a null block the body skips the inputs, filter, gains, tables and stall object, but still
// sets up message_, the reposition timer and constructed_. ReadInputs tests block_ for the same
// reason.
Z26_Aero::Z26_Aero(void* block) : AerodynamicModel(), block_(block) {
    if (block_) {
        // The cleared range runs from the start of the output area up to and including Cl. With Cl
        // at offset 40, 48 bytes would be zeroed, and whatever follows Cl in the block is left as
        // it was.
        std::memset(static_cast<unsigned char*>(block_) + AeroOutputArea::kOffset, 0,
                    offsetof(AeroOutputArea, Cl) + sizeof(double));
        in_ = Z26AeroInputs{};
        alphaLag_.reset(new EngineeringFilter(kAlphaLagTime));
        alphaLag_->SetOutput(0.0);
        elevatorGain_ = 1.0;
        aileronGain_ = 1.2;
        spoilerGain_ = 1.2;
        rudderGain_ = 1.0;
        stabiliserGain_ = 1.0;
        // The geometry is loaded only while constructed_ is 0; the last statement of the
        // constructor sets it to 1.
        if (constructed_ == 0) {
            cleanWingArea_ = kCleanWingArea;
            wingArea_ = kCleanWingArea;
            S_ = kCleanWingArea;
            c_ = kChord;
            b_ = kSpan;
            tailArm_ = kTailArm;
            tailArea_ = kTailArea;
            tailPitchLength_ = kTailPitchLength;
            finArea_ = kFinArea;
            finYawLength_ = kFinYawLength;
            rudderYawLength_ = kRudderYawLength;
            aspectRatio_ = kAspectRatio;
            tailLiftMultiplier_ = 1.0;
        }
        Clo_ = Cla_ = Clw_ = Clf_ = ClTail_ = CL_ = 0.0;
        CdWing_ = CdBody_ = CdTail_ = CD_ = 0.0;
        SetField<double>(block_, aero_fields::kDragGain, 1.0);
        rollAttitudeGain_ = -0.02;
        // The tables are shared: the first user creates them and later ones only raise the user
        // count. tablesHeld_ records that this object owes one DeleteTables.
        z26aero::CreateTables();
        tablesHeld_ = true;
        stall_.reset(new AeroStall(block_));
    }
    message_.reset(new InitMessage(block_, kStartupSlot));
    message_->SetModelInfo("Z26_Aero", "Version 1.0", "Statically stable model");
    timeSinceReposition_ = 0.0;
    constructed_ = 1;
}

// Gives back a use only if the constructor took one. With two models alive, the first destructor
// takes the count from 2 to 1 and the tables stay; the second reaches 0 and destroys them.
Z26_Aero::~Z26_Aero() {
    if (tablesHeld_) z26aero::DeleteTables();
}

void Z26_Aero::RegisterIdents() {
    // One flag serves all objects of the class, so the idents are registered once per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    BeginConfigComponent("Z26_Aero");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_Aero $Revision: 1.0 $ ");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_Aero $Revision: 1.0 $ ");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_AeroTables $Revision: 1.0 $ ");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_AeroCoefficients $Revision: 1.0 $ ");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_AeroInputs $Revision: 1.0 $ ");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_AeroInit $Revision: 1.0 $ ");
    RegisterRevision("%Z% Z26_Aero KT-P-0001-02-7018 Z26_AeroDebug $Revision: 1.0 $ ");
    z26aero::RegisterTableIdents();
    EndConfigComponent();
}

void Z26_Aero::Initialise() {
    // The base class call runs each time, while RegisterIdents returns early after its first run.
    AerodynamicModel::RegisterRevisions();
    RegisterIdents();
}
