#include "core/language/ProgramTexts.h"

#include "core/language/LeeString.h"
#include "platform/grid/GridTexts.h"

NameTable<73> activity;
NameTable<5> rutaLevel;
NameTable<34> tipoWaypoints;

namespace {

struct GridText {
    const char* key;
    const char* text;
};

// Trail files store the positions in these three lists: never reorder them.
// clang-format off
constexpr std::array kActivities{
    /*  0 */ "Mountain biking", "Hiking", "Cycling", "Running",
    /*  4 */ "Trail running", "Mountaineering", "Bicycle touring", "Walking",
    /*  8 */ "Motorcycling", "Back country skiing", "Trail bike", "ATV",
    /* 12 */ "Kayaking - Canoeing", "Sailing", "Snowshoeing", "Cross country skiing",
    /* 16 */ "Alpine skiing", "Flying", "Horseback riding", "Dog sledging",
    /* 20 */ "Rock climbing", "Inline skating", "Skating", "Train",
    /* 24 */ "Canyoneering", "Diving", "Caving", "Hang gliding",
    /* 28 */ "Ballooning", "Snowboarding", "Ice climbing", "Snowmobiling",
    /* 32 */ "Accessible", "Offroading", "Rowing", "Car",
    /* 36 */ "Kiteboarding", "Kite skiing", "Sledge", "Kickbike",
    /* 40 */ "Paragliding", "For blind", "Nordic walking", "Motorcycle trials",
    /* 44 */ "Enduro", "Via ferrata", "Swimming", "Orienteering",
    /* 48 */ "Multisport", "Stand up paddle (SUP)", "Barefoot", "Canicross",
    /* 52 */ "Roller skiing", "Longboarding", "Mountain unicycling", "Golf",
    /* 56 */ "Recreational vehicle", "Airboat", "Segway", "Camel",
    /* 60 */ "Freeride", "Unmanned aerial vehicle (UAV)", "Motorboat", "Birdwatching - Birding",
    /* 64 */ "Trailer bike", "Water scooter (PWC)", "Handbike", "Rafting",
    /* 68 */ "Downhill mountain biking (DH)", "Electric vehicle", "BASE jumping", "Joëlette",
    /* 72 */ "Unspecified",
};

constexpr std::array kLevels{
    /*  0 */ "Easy", "Moderate", "Difficult", "Very difficult",
    /*  4 */ "Experts only",
};

constexpr std::array kPictographs{
    /*  0 */ "Fountain", "Geocaching", "Panorama", "Camping",
    /*  4 */ "Mooring point", "Shelter", "Refuge", "Parking",
    /*  8 */ "Summit", "Tree", "Archeological site", "Photo",
    /* 12 */ "Lake", "River", "Bridge", "Intersection",
    /* 16 */ "Information", "Waypoint", "Waterfall", "Picnic",
    /* 20 */ "Park", "Mountain pass", "Door", "Ruins",
    /* 24 */ "Beach", "Risk", "Provisioning", "Castle",
    /* 28 */ "Dead-end street", "Cave", "Mine", "Sacred architecture",
    /* 32 */ "Birding spot", "Unspecified",
};
// clang-format on

constexpr GridText kGridTexts[] = {
    {"ConditionalFormatting_DeleteCondition_Button", "Delete Condition"},
    {"AddOrRemoveButtonsMenuItemHeader", "Add or Remove Buttons"},
    {"MinimizeButtonExpandTooltip", "Expand the Navigation Pane"},
    {"MinimizeButtonMinimizeTooltip", "Minimize the Navigation Pane"},
    {"NavigationAreaOptionsMenuItemHeader", "Navigation Pane Options..."},
    {"NavigationPaneMinimizedText", "Navigation Pane"},
    {"NavigationPaneMinimizedTooltip", "Click to expand Navigation Pane"},
    {"NavigationPaneOptionsControlCancelButton", "Cancel"},
    {"NavigationPaneOptionsControlMoveDownButton", "Move Down"},
    {"NavigationPaneOptionsControlMoveUpButton", "Move Up"},
    {"NavigationPaneOptionsControlOkButton", "OK"},
    {"NavigationPaneOptionsControlOrderLabel", "Display buttons in this order"},
    {"NavigationPaneOptionsControlResetButton", "Reset"},
    {"NavigationPaneOptionsDialogTitle", "Navigation Pane Options"},
    {"OverflowMenuButtonTooltip", "Configure buttons"},
    {"ShowFewerButtonsMenuItemHeader", "Show Fewer Buttons"},
    {"ShowMoreButtonsMenuItemHeader", "Show More Buttons"},
    {"CloseButtonToolTip", "Close"},
    {"CollapseButtonToolTip", "Collapse"},
    {"ExpandButtonToolTip", "Expand"},
    {"MaximizeButtonToolTip", "Maximize"},
    {"MinimizeButtonToolTip", "Minimize"},
    {"GroupByArea_Prompt1", "group by area"},
    {"GroupByArea_Prompt2", "Drag a field here to group by that field"},
    {"SR_FilterDropDownItem_All", "(All)"},
    {"FieldChooser_Title", "Field Chooser"},
    {"ColumnChooserAllBandsItem", "All"},
    {"ColumnChooserButtonToolTip", "Click here to show Field Chooser."},
    {"ColumnChooserDialogCaption", "Field Chooser"},
    {"FilterClearButtonToolTip_FilterCell", "Click here to clear filter criteria for {0}."},
    {"FilterClearButtonToolTip_RowSelector", "Click here to clear all filter criteria."},
    {"FilterDialogAllComboItem", "All"},
    {"FilterDialogAnyComboItem", "Any"},
    {"FilterDialogApplyLabelText", "Filter based on {0} of the following conditions:"},
    {"FilterDialogCancelButtonText", "&Cancel"},
    {"FilterDialogConditionAddButtonText", "&Add"},
    {"FilterDialogConditionDeleteButtonText", "&Delete"},
    {"FilterDialogDeleteButton_AccessibleDescription", "Delete the selected condition."},
    {"FilterDialogOkButtonNoFiltersText", "N&o filters"},
    {"FilterDialogOkButtonText", "&OK"},
    {"FilterDialogTitle", "Custom Filter"},
    {"RowFilterDialogBlanksItem", "(Blanks)"},
    {"RowFilterDialogDBNullItem", "(DBNull)"},
    {"RowFilterDialogEmptyTextItem", "(Empty Text)"},
    {"RowFilterDropDown_Operator_Contains", "Contains"},
    {"RowFilterDropDown_Operator_DoesNotContain", "Does not contain"},
    {"RowFilterDropDown_Operator_DoesNotEndWith", "Does not end with"},
    {"RowFilterDropDown_Operator_DoesNotMatch", "Does not match"},
    {"RowFilterDropDown_Operator_DoesNotStartWith", "Does not start with"},
    {"RowFilterDropDown_Operator_EndsWith", "Ends with"},
    {"RowFilterDropDown_Operator_Like", "Like"},
    {"RowFilterDropDown_Operator_Match", "Match"},
    {"RowFilterDropDown_Operator_NotLike", "Not Like"},
    {"RowFilterDropDown_Operator_StartsWith", "Starts with"},
    {"RowFilterDropDownAllItem", "(All)"},
    {"RowFilterDropDownBlanksItem", "(Blanks)"},
    {"RowFilterDropDownCustomItem", "Custom"},
    {"RowFilterDropDownEquals", "Equals"},
    {"RowFilterDropDownErrorsItem", "(Errors)"},
    {"RowFilterDropDownGreaterThan", "Greater than"},
    {"RowFilterDropDownGreaterThanOrEqualTo", "Greater than or equal to"},
    {"RowFilterDropDownLessThan", "Less than"},
    {"RowFilterDropDownLessThanOrEqualTo", "Less than or equal to"},
    {"RowFilterDropDownLike", "Like"},
    {"RowFilterDropDownMatch", "Matches Regular expression"},
    {"RowFilterDropDownNonBlanksItem", "(NonBlanks)"},
    {"RowFilterDropDownNonErrorsItem", "(NonErrors)"},
    {"RowFilterDropDownNotEquals", "Does not equal"},
    {"RowFilterLogicalOperator_And", "AND"},
    {"RowFilterLogicalOperator_Or", "OR"},
    {"GroupByBoxDefaultPrompt", "Drag a column header here to group by that column."},
    {"GroupByBoxDefaultPromptMultiBandCardView",
     "Drag a column header or card label here to group by that column."},
    {"GroupByBoxDefaultPromptSingleBandCardView", "Drag a card label here to group by that column."},
    {"GroupByButtonToolTip", "Click to toggle sort direction"},
};

template <std::size_t N>
void translateNames(const std::array<const char*, N>& english, NameTable<N>& table)
{
    std::ranges::transform(english, table.begin(), [](const char* name) { return LeeString(name); });
}

} // namespace

void TraducirTextosPrograma()
{
    for (const auto& [key, text] : kGridTexts)
        GridTexts::SetCustomizedString(key, LeeString(text));
    translateNames(kActivities, activity);
    translateNames(kLevels, rutaLevel);
    translateNames(kPictographs, tipoWaypoints);
}
