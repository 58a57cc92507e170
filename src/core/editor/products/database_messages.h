#pragma once

#include <QString>

// What the user is told when a database feature cannot run here.

namespace quimbel {

void MessageBaseProduitsInactive();
void MessageBaseCablesInactive();
void MessageUtiliserDusquel();
void MessageEditeurExterne();
/// Reminds the user to apply the settings; `where` says where the buttons are.
void MessageAppliquerConfigurationBase(const QString& where);

} // namespace quimbel
