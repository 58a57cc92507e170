/*
 * Checks which texts count as translatable: plain words do, even beside a number, while bare
 * numbers, designations, web addresses and codes do not.
 */
#include "core/model/document/translatable_text.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(TranslatableText, NumbersDesignationsAddressesAndCodesAreNotSent)
{
    for (const char* kept : {"", "12,5", "12.5", "KM12", "-5", "voir www.exemple.fr",
                             "https://exemple.fr", "#1#DESCRIPTION"})
        EXPECT_FALSE(EstTraduisible(kept)) << kept;
    for (const char* sent : {"Moteur 12", "Moteur électrique", "Départ"})
        EXPECT_TRUE(EstTraduisible(sent)) << sent;
    // The second argument lets codes through.
    EXPECT_TRUE(EstTraduisible("#1#DESCRIPTION", true));
}

} // namespace quimbel
