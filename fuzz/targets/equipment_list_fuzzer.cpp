/*
 * Builds the libFuzzer entry points around the equipment list feed.
 */
#include "feeds/feeds.h"
#include "feeds/fuzz_environment.h"

QUIMBEL_FUZZ_TARGET(quimbel::fuzz::feedEquipmentList)
