// Conditions the menus derive from the controller data image and the menu flags.
#pragma once

#include <cstdint>

#include "data/data_fields.h"
#include "data/data_image.h"

bool MF_FaultPending();
bool MF_AnyFaultIndication();
bool MF_MaintenanceDue();
bool MF_HotWater();
// The solar module answers (identification byte 0x63).
bool MF_Solar();
// A solar plant in use: the module answers and the plant is configured with it.
bool MF_SolarPlant();
// Operation locked by the controller (ignores service mode).
bool MF_OperationLocked();
// Operation locked while service mode is off.
bool MF_LockedForUser();
bool MF_MenusMayOpen();
bool MF_BurnerOn();
bool MF_Fahrenheit();
uint8_t MF_CircuitCount();
uint8_t MF_DefaultCircuit();
// Boiler temperature rounded to whole degrees.
int MF_BoilerCelsius();
bool MF_BoilerValid();
