#pragma once

// A set of practice problems as a scenario file hands it out, and back:
//   the window's set --HandedOut--> scenario::PracticeProblem, into the case,
//       and with it into the file File > Save writes
//   a file opened --the case--> ProblemOf --> the problems the student works

#include "practice.h"
#include "scenario.h"

[[nodiscard]] scenario::PracticeProblem HandedOut(const calc::practice::Problem &problem);

// handedOut as the scenario file has read it, so within the rules it checks.
[[nodiscard]] calc::practice::Problem ProblemOf(const scenario::PracticeProblem &handedOut);
