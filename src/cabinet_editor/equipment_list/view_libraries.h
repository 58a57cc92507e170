#pragma once

#include "core/model/cabinet/views/view_placement.h"

namespace quimbel::mokran {

struct TOption;

/// The symbol libraries of the folder settings, and which of them the options explore for views
/// that name no sub-folder.
ViewLibraries viewLibraries(const TOption& options);

} // namespace quimbel::mokran
