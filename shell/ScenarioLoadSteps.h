#pragma once
// What the main dialog does around the reading of a scenario file.
class ScenarioLoadSteps {
public:
    virtual ~ScenarioLoadSteps() = default;

    // Before the sections: the steps of the start the models have not run
    // yet (a load at once after RUN), then the state RUNNING and the crash
    // check held off for 1000 steps.
    virtual void BeginLoad() {}
    // Before BeginLoad, for a file whose aircraft was saved in the air: the
    // steps the autoflight computers of a program just started still need
    // before the autothrust can be engaged.
    virtual void BeforeAirLoad() {}
    // The saved aircraft was airborne (the quick starts are already
    // requested): while no joystick is set up, the pilot model's thrust
    // levers to 59.99, its state 0 and its controls held.
    virtual void AirborneLoad() {}
    // The saved aircraft stood on the ground: the cockpit parked as a
    // reposition onto the ground leaves it (the parking brake set, the gear
    // lever down), the autoflight without the modes of the flight before, as
    // after On Ground, and, while no joystick is set up, the pilot model's
    // thrust levers at idle, its state 0. The file's cockpit sections, read
    // after it, set what they hold over it.
    virtual void GroundLoad() {}
    // One model step, between the aircraft and the cockpit sections.
    virtual void IterateStep(double /*dt*/) {}
    // Between the cockpit sections and the flight plans: the flight-management
    // output model's refresh.
    virtual void RefreshFlightManagementOutputs() {}
    // After the file is closed: the position freeze and the reset of every model.
    virtual void EndLoad() {}
};
