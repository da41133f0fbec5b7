// Window geometry and panel sizes of the settings store, forwarded to the
// window-geometry code and the size tables.
#include "app/config.h"
#include "app/configfile.h"
#include "app/sizetables.h"
#include "app/windowgeometry.h"

#include "app/bitmaps.h"

// Answers false while geometry_ is null. The forwarding methods below have no such check, so
// geometry_ must exist before they are called.
bool CConfig::IsGeometryRestoreGuardSet() const
{
    return geometry_ && geometry_->IsRestoring();
}

// The overloads that take a name pass it on to the geometry code along with the window; those
// without one leave the choice of key to that code.
bool CConfig::LoadPosition(wxTopLevelWindow* window, const wxString& name)
{
    return geometry_->LoadPosition(window, name);
}

bool CConfig::LoadWindowPosition(wxTopLevelWindow* window)
{
    return geometry_->LoadWindowPosition(window);
}

bool CConfig::LoadSizeAndPosition(wxTopLevelWindow* window, const wxString& name)
{
    return geometry_->LoadSizeAndPosition(window, name);
}

bool CConfig::LoadSizeAndPosition(wxTopLevelWindow* window)
{
    return geometry_->LoadSizeAndPosition(window);
}

bool CConfig::LoadMaximized(wxTopLevelWindow* window)
{
    return geometry_->LoadMaximized(window);
}

bool CConfig::RestoreMaximized(wxTopLevelWindow* window)
{
    return geometry_->RestoreMaximized(window);
}

// Like the other Save methods here, this hands the values to geometry_ first and then calls Flush,
// so the new geometry does not wait for a later save.
void CConfig::SavePosition(wxTopLevelWindow* window, const wxString& name)
{
    geometry_->SavePosition(window, name);
    Flush();
}

void CConfig::SaveWindowPosition(wxTopLevelWindow* window)
{
    geometry_->SaveWindowPosition(window);
    Flush();
}

void CConfig::SaveSizeAndPosition(wxTopLevelWindow* window, const wxString& name)
{
    geometry_->SaveSizeAndPosition(window, name);
    Flush();
}

void CConfig::SaveWindowSizeAndPosition(wxTopLevelWindow* window)
{
    geometry_->SaveWindowSizeAndPosition(window);
    Flush();
}

// The stored number is narrowed to int, the same type that WriteFormSetting accepts.
int CConfig::ReadFormSetting(const wxString& key)
{
    return static_cast<int>(geometry_->ReadFormSetting(key));
}

void CConfig::WriteFormSetting(const wxString& key, int value)
{
    geometry_->WriteFormSetting(key, value);
    Flush();
}

// Builds a new snapshot on each call, so there is no cache to invalidate: after sizeIndex changes,
// the next call already works with the new value. The activity type comes from the session, not
// from the settings.
SizeTables CConfig::GetSizeTables() const
{
    SizeTableSettings settings;
    settings.sizeIndex = sizeIndex;
    settings.chatSizeIndex = chatSizeIndex;
    settings.cardFace = cardFace;
    settings.viewMode = viewMode;
    settings.cardSpacing = cardSpacing;
    settings.activityType = TheSession().activityType;
    // Core creates the bitmaps after the settings and deletes them before, so sizes can be asked
    // for while bitmaps is null. The card size then follows from cardFace and sizeIndex alone.
    settings.cardSize = bitmaps ? bitmaps->GetCardSize(sizeIndex) : Bitmaps::CardPixelSize(cardFace, sizeIndex);
    return SizeTables(settings);
}

// Each of these getters builds a whole SizeTables for one answer. A caller that needs several
// sizes that agree with each other can call GetSizeTables once and query that object.
wxSize CConfig::GetBiddingBoxSize() const { return GetSizeTables().GetBiddingBoxSize(); }
wxSize CConfig::GetEndRoundPanelSize() const { return GetSizeTables().GetEndRoundPanelSize(); }
wxSize CConfig::GetInfoPanelSize() const { return GetSizeTables().GetInfoPanelSize(); }
wxSize CConfig::GetReviewPanelSize() const { return GetSizeTables().GetReviewPanelSize(); }
wxSize CConfig::GetLobbySLPanelSize() const { return GetSizeTables().GetLobbySLPanelSize(); }
wxSize CConfig::GetLobbyPanelSize() const { return GetSizeTables().GetLobbyPanelSize(); }
wxSize CConfig::GetCCChoicePanelSize() const { return GetSizeTables().GetCCChoicePanelSize(); }
wxSize CConfig::GetDefaultClientSize() const { return GetSizeTables().GetDefaultClientSize(); }
wxSize CConfig::GetMinimumClientSize() const { return GetSizeTables().GetMinimumClientSize(); }
wxSize CConfig::GetDefaultTableSize() const { return GetSizeTables().GetDefaultTableSize(); }
wxSize CConfig::GetMinimumTableSize() const { return GetSizeTables().GetMinimumTableSize(); }
// The cardSpacing setting is only one input here; the value returned is what the tables make of
// it.
int CConfig::GetCardSpacing() const { return GetSizeTables().GetCardSpacing(); }
wxSize CConfig::GetHandPanelSize() const { return GetSizeTables().GetHandPanelSize(); }
wxSize CConfig::GetPlayPanelSize() const { return GetSizeTables().GetPlayPanelSize(); }
wxSize CConfig::GetMinimumLowerAreaSize() const { return GetSizeTables().GetMinimumLowerAreaSize(); }
wxSize CConfig::GetMinimumCommunicationSize() const { return GetSizeTables().GetMinimumCommunicationSize(); }
