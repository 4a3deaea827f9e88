// CustomTableViewCell: the catalogue strip's cell, a plain table cell that holds one game's thumbnail
// (its row: menu::thumbnail).
#pragma once

#include <memory>

#include "engine/ui/table_view.h"

class CustomTableViewCell : public eng::TableViewCell {
public:
    static std::shared_ptr<CustomTableViewCell> create() { return std::make_shared<CustomTableViewCell>(); }
    const char* className() const override { return "CustomTableViewCell"; }
};
