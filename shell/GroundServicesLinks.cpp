/*
 * Fills the editor's links from the record member by member; with a null Models the electrical and
 * door links become null without a lookup.
 */
#include "GroundServicesLinks.h"

#include "AircraftModel.h"

GroundServicesEditor::Links GroundServicesLinks(const GroundServicesData& record) {
    GroundServicesEditor::Links links;
    links.Block = record.Block;
    links.Sim = record.Sim;
    links.Electrical = record.Models ? record.Models->GetElectrical() : nullptr;
    links.AircraftDoors = record.Models ? record.Models->GetDoors() : nullptr;
    links.EnvironmentText = record.EnvironmentText;
    return links;
}
