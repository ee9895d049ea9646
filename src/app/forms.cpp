// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "deferred_creation.h"
#include "form_about.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "form_splash.h"
#include "form_top_ten.h"

TFormSparvik* FormSparvik = nullptr;
TFormTopTen* FormTopTen = nullptr;
TFormAbout* FormAbout = nullptr;
TFormControls* FormControls = nullptr;
TFormSplash* FormSplash = nullptr;

void createForms()
{
    // The hidden windows' controls are built once the splash is on the screen; by the
    // return every window is whole.
    DeferredCreation controls;
    FormSparvik = new TFormSparvik;
    FormTopTen = new TFormTopTen(FormSparvik);
    FormAbout = new TFormAbout(FormSparvik);
    FormControls = new TFormControls(FormSparvik);
    FormSplash = new TFormSplash(FormSparvik);
    controls.finish();
}

void destroyForms()
{
    // The other windows are the main window's children, but for the splash, a window of
    // its own.
    delete FormSplash;
    delete FormSparvik;
    FormSparvik = nullptr;
    FormTopTen = nullptr;
    FormAbout = nullptr;
    FormControls = nullptr;
    FormSplash = nullptr;
}
