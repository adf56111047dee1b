/*
 * Fills the wing, turret and cannon containers from their named tables in one Load call. The
 * special members are defaulted in this source, where the included headers make the row types
 * complete.
 */
#include "plugin/config/cannon_rows.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"

namespace Fish {

CannonTables::CannonTables() = default;
CannonTables& CannonTables::operator=(CannonTables&&) = default;
CannonTables::~CannonTables() = default;

void CannonTables::Load() {
    Fill(configWingsDic, "ct_wing");
    Fill(paotais, "ct_paotai");
    Fill(cfgCannons, "ct_cannon");
    Fill(cannonEffects, "ct_cannon_effect");
    Fill(cannonSpeciality, "ct_cannon_speciality");
    Fill(cannonMethods, "ct_cannon_method");
    Fill(configSeriesDic, "ct_series");
}

}  // namespace Fish
