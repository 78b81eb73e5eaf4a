// The searcher's evaluation as it was first written, piece by piece: what the evaluation on bit
// rows must give on every position.
#pragma once

#include "engine/rules/position.h"
#include "engine/search/evaluate.h"
#include "engine/search/weights.h"

namespace corvantis::literal {

int LiteralEvaluate(const rules::Position& p, const search::Weights& w = search::kWeights);
search::KingEscapes LiteralKingEscapes(const rules::Position& p);
// The King's region found cell by cell, breadth first.
search::KingRegion LiteralKingRegion(const rules::Position& p);
// Under the standard rule sets.
search::KingEscapes LiteralStandardKingEscapes(const rules::Position& p);
int LiteralEvaluateStandard(const rules::Position& p, const search::Weights& w = search::kWeights);

}  // namespace corvantis::literal
