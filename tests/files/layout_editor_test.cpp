/*
 * Drives the layout editor by clicks on a five by five board and checks what becomes of the edit.
 * Start takes the board's cells into the editor, Click changes them there, and FinishEditing
 * carries the result back into the game, writes it out and makes it the current layout. A refused
 * finish leaves the game's layout as it was. Start therefore has to come before the clicks, and
 * FinishEditing after them.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>

#include "files/layout_editor.h"
#include "files/layout_file.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class LayoutEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        paths = ProgramPaths(folder.string());
        testing::LoadRows(game, {"H.a.H", ".....", "..K..", "...d.", "H...H"});
        editor.Start(game.board());
    }
    testing::RecordingHost host;
    Game game{&host};
    Settings settings;
    ProgramPaths paths;
    LayoutEditor editor;
    testing::TempFolder temp;
    const fs::path& folder = temp.path();
};

TEST_F(LayoutEditorTest, StartCopiesTheBoardWithTheKingMarker) {
    EXPECT_EQ(editor.Code(3, 3), LayoutEditor::kKingMarker);
    EXPECT_EQ(editor.Code(1, 3), CellAttacker);
    EXPECT_EQ(editor.Code(1, 1), CellHome);
    // Counted along the rows from 1: two full rows of five, then the third cell, 2 * 5 + 3 = 13.
    EXPECT_EQ(editor.EditKingIndex(), 13);
}

TEST_F(LayoutEditorTest, LeftClicksCycleDefenderAttackerEmpty) {
    const int expected[] = {CellDefender, CellAttacker, CellEmpty};
    for (const int code : expected) {
        editor.Click(false, 2, 2, game.board());
        EXPECT_EQ(editor.Code(2, 2), code);
    }
    editor.Click(false, 3, 3, game.board());
    EXPECT_EQ(editor.Code(3, 3), CellDefender) << "the King marker becomes a defender";
}

TEST_F(LayoutEditorTest, CornersAndCellsOffTheBoardAreLeftAlone) {
    editor.Click(false, 1, 1, game.board());
    editor.Click(true, 5, 5, game.board());
    editor.Click(false, 0, 3, game.board());
    editor.Click(true, 3, 6, game.board());
    EXPECT_EQ(editor.Code(1, 1), CellHome);
    EXPECT_EQ(editor.Code(5, 5), CellHome);
    // Two of the clicks above were right clicks, which move the king; its marker staying here
    // shows that neither took effect.
    EXPECT_EQ(editor.Code(3, 3), LayoutEditor::kKingMarker);
}

TEST_F(LayoutEditorTest, RightClickMovesTheKingAlsoToAnotherColumn) {
    editor.Click(true, 1, 3, game.board());  // onto an attacker
    editor.Click(true, 4, 4, game.board());  // onto a defender, another column
    // The attacker is gone for good: the king replaced it and did not put it back on moving on.
    EXPECT_EQ(editor.Code(1, 3), CellEmpty);
    EXPECT_EQ(editor.Code(3, 3), CellEmpty);
    ASSERT_TRUE(FinishEditing(editor, game, settings, paths));
    EXPECT_EQ(game.board().KingRow, 4);
    EXPECT_EQ(game.board().KingCol, 4);
    // On the game board the king's cell holds a defender, and KingRow and KingCol tell which one
    // is the king.
    EXPECT_EQ(game.board().at(4, 4), CellDefender);
    EXPECT_EQ(game.board().at(3, 3), CellEmpty);
}

TEST_F(LayoutEditorTest, FinishingMakesTheEditTheCurrentLayout) {
    editor.Click(false, 2, 2, game.board());
    ASSERT_TRUE(FinishEditing(editor, game, settings, paths));
    const std::string saved = paths.WritablePath(kEditorLayout);
    EXPECT_EQ(settings.CurrentLayoutPath, saved);
    EXPECT_EQ(game.board().at(2, 2), CellDefender);
    EXPECT_FALSE(game.editorShowing);
    // Reset reloads the edited layout.
    game.PlayDefenderMove(2, 2, 2, 5);
    ASSERT_TRUE(LoadLayout(game, settings, paths, settings.CurrentLayoutPath));
    EXPECT_EQ(game.board().at(2, 2), CellDefender);
}

TEST_F(LayoutEditorTest, LayoutWithoutAKingIsRefused) {
    const std::string before = game.LayoutLine();
    editor.Click(false, 3, 3, game.board());  // the marker becomes a defender
    EXPECT_FALSE(FinishEditing(editor, game, settings, paths));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].style, "vbexclamation+vbok");
    EXPECT_EQ(game.LayoutLine(), before);
    // The refused edit is still in the editor, so placing a king is enough for the next try to
    // succeed.
    editor.Click(true, 2, 4, game.board());
    EXPECT_TRUE(FinishEditing(editor, game, settings, paths));
}

}  // namespace
}  // namespace corvantis::files
