// The sheet direction read from a printable page's @page rule.

#include <gtest/gtest.h>

#include <string>

#include "impression/orientation_page.hpp"

using velmor::impression::orientationDemandee;
using velmor::impression::OrientationPage;

// One case: a name used as the test name suffix, the page text, and the orientation
// orientationDemandee must return for it.
struct CasOrientation {
    const char* nom;
    std::string html;
    OrientationPage attendue;
};

class OrientationPageTest : public ::testing::TestWithParam<CasOrientation> {};

// Each parameter compares the orientation read from its HTML with the expected one.
TEST_P(OrientationPageTest, LitLaRegleDePage) { EXPECT_EQ(orientationDemandee(GetParam().html), GetParam().attendue); }

// Landscape comes only from a size declaration inside an @page rule: names and values match
// whatever their case or spacing, and a rule left unclosed still counts; the word in the body, in
// another property or in page-size gives portrait, as do text without a rule and empty input.
INSTANTIATE_TEST_SUITE_P(
    Pages, OrientationPageTest,
    ::testing::Values(
        CasOrientation{"paysage", "<style>\n@page{size:A4 landscape;margin:10mm}\n</style>", OrientationPage::paysage},
        CasOrientation{"portrait", "<style>@page{size:A4 portrait;margin:12mm}</style>", OrientationPage::portrait},
        CasOrientation{"espaces_et_casse", "<style>@PAGE { margin: 1cm; Size : A4 LANDSCAPE }</style>",
                       OrientationPage::paysage},
        CasOrientation{"sans_regle", "<html><body>landscape</body></html>", OrientationPage::portrait},
        // The word in the content or in another declaration says nothing about the sheet.
        CasOrientation{"mot_hors_regle", "<style>@page{size:A4 portrait}</style><td>size: landscape</td>",
                       OrientationPage::portrait},
        CasOrientation{"autre_propriete", "<style>@page{marks:landscape;size:A4}</style>", OrientationPage::portrait},
        CasOrientation{"page_size_ne_compte_pas", "<style>@page{page-size:landscape}</style>",
                       OrientationPage::portrait},
        CasOrientation{"regle_ouverte", "<style>@page{size:A4 landscape", OrientationPage::paysage},
        CasOrientation{"vide", "", OrientationPage::portrait}),
    [](const ::testing::TestParamInfo<CasOrientation>& info) { return std::string(info.param.nom); });
