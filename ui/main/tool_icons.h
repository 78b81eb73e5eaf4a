// The pictures of the main window's six tool buttons and the program's own icon, drawn in
// code so they stay sharp at every size and on dense screens.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace corvantis::ui {

enum class ToolIcon {
    ReplayMovesLog,  // `cmdloadlog`, "Load a game Moves Log"
    EditLayout,      // `cmdedit`, "Create a new layout of player locations"
    LoadLayout,      // `cmdload`, "Load a saved layout"
    SaveLayout,      // `cmdsave`, "Save current layout"
    ResetBoard,      // `cmdreset`, "Reset board"
    Undo,            // `cmdundo`, "Undo last move"
};

inline constexpr ToolIcon kToolIcons[] = {ToolIcon::ReplayMovesLog, ToolIcon::EditLayout,
                                          ToolIcon::LoadLayout,     ToolIcon::SaveLayout,
                                          ToolIcon::ResetBoard,     ToolIcon::Undo};

// Paint into the largest square centred in `rect`; the painter's state is kept.
void PaintToolIcon(QPainter& painter, const QRectF& rect, ToolIcon icon);
void PaintApplicationIcon(QPainter& painter, const QRectF& rect);

QIcon ToolIconOf(ToolIcon icon);
QIcon ApplicationIcon();

}  // namespace corvantis::ui
