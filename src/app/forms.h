// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFormSparvik;
class TFormTopTen;
class TFormAbout;
class TFormControls;
class TFormSplash;

// The program's windows: one instance each, created at start-up and living until the end.
extern TFormSparvik* FormSparvik;
extern TFormTopTen* FormTopTen;
extern TFormAbout* FormAbout;
extern TFormControls* FormControls;
extern TFormSplash* FormSplash;

// Creates the windows in their fixed order; the splash shows itself at once.
void createForms();
// Frees them (the end of a program run; tests start every case from a fresh run).
void destroyForms();
