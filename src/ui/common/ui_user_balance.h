/*
 * Declares widgets that show the player's balances. The simple ones differ only in the currency
 * they give their base class and in the name of their widget field; the base class does the
 * observing. The element coin widget stands apart, as what it watches can change while it runs.
 */
#pragma once

#include "foundation/values/observable_type.h"
#include "game/data/types/character_element.h"
#include "ui/common/ui_currency.h"

namespace halvek {

class StageElement;

/// Keeps a currency widget in step with one of the player's balances.
class UIUserBalance : public Component {
protected:
    // Protected, so that a currency is always chosen by a subclass.
    explicit UIUserBalance(CURRENCY currency) : _currency(currency) {}

    void OnStart() override;
    void OnDestroy() override;

    /// Each subclass describes it under a name of its own.
    Ref<UICurrency> _widget;

private:
    void OnBalance(const ObEncLong& balance);

    // Does not change after construction, so OnDestroy removes the observer from the same currency
    // that OnStart added it to.
    CURRENCY _currency;
};

struct UIUserGold : UIUserBalance {
    // The member is named through the subclass, because C++ does not let a subclass take the
    // address of a protected member through the base class's name.
    static void Describe(Fields<UIUserGold>& fields) { fields.Add("m_uiGold", &UIUserGold::_widget); }
    UIUserGold() : UIUserBalance(CURRENCY::GOLD) {}
};

struct UIUserGem : UIUserBalance {
    static void Describe(Fields<UIUserGem>& fields) { fields.Add("m_uiGem", &UIUserGem::_widget); }
    UIUserGem() : UIUserBalance(CURRENCY::GEM) {}
};

struct UIUserRPoint : UIUserBalance {
    static void Describe(Fields<UIUserRPoint>& fields) { fields.Add("m_uiRPoint", &UIUserRPoint::_widget); }
    UIUserRPoint() : UIUserBalance(CURRENCY::R_POINT) {}
};

struct UIUserSoul : UIUserBalance {
    static void Describe(Fields<UIUserSoul>& fields) { fields.Add("m_uiSoul", &UIUserSoul::_widget); }
    UIUserSoul() : UIUserBalance(CURRENCY::SOUL_STONE) {}
};

struct UIUserPiece : UIUserBalance {
    static void Describe(Fields<UIUserPiece>& fields) { fields.Add("m_uiPiece", &UIUserPiece::_widget); }
    UIUserPiece() : UIUserBalance(CURRENCY::PIECE) {}
};

struct UIUserPieceShiny : UIUserBalance {
    static void Describe(Fields<UIUserPieceShiny>& fields) {
        fields.Add("m_uiPieceShiny", &UIUserPieceShiny::_widget);
    }
    UIUserPieceShiny() : UIUserBalance(CURRENCY::PIECE_SHINY) {}
};

/// The player's coins of an element that can be changed.
class UIUserElementCoin : public Component {
public:
    static void Describe(Fields<UIUserElementCoin>& fields);

    // Does nothing if the element is already the current one.
    void SetElement(CharacterElement argElement);

protected:
    // Begins with the element held at that moment, which the layout may have set.
    void OnStart() override { ApplyElement(); }
    void OnDestroy() override { ReleaseElement(); }

private:
    void ApplyElement();
    void ReleaseElement();
    // Receives the new number of coins and shows it in the currency that belongs to the current
    // element.
    void OnCoin(const ObEncLong& coin);

    Ref<UICurrency> m_uiCoin;
    CharacterElement m_eElement = CharacterElement::None;
    // The element whose coins are being observed, or null when there is none. Holding it keeps it
    // alive until the observer has been removed from the same object that it was added to.
    std::shared_ptr<StageElement> m_stageElement;
};

} // namespace halvek
