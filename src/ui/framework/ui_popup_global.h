#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

/// A popup that any code opens by a request on its class `T`, passing a `TInfo` that says what to show. It
/// answers from its creation on, so scenes hold it active. Without an instance a request does nothing.
template <class T, class TInfo = void>
class UIPopupGlobal : public UIPopupBase {
public:
    static Ref<T> RequestOpen(TInfo argInfo, EventEx::On<> onClose = {}) {
        return onReqOpen.Call(std::move(argInfo), std::move(onClose));
    }
    static bool RequestClose() { return onReqClose.Call(); }

    using UIPopupBase::Open;
    virtual Ref<T> Open(TInfo /*argInfo*/, EventEx::On<> onClose) {
        Open(std::move(onClose));
        return static_cast<T*>(this);
    }

    static inline EventEx::TypeCheck<Ref<T>, TInfo, EventEx::On<>> onReqOpen;
    static inline EventEx::Type<> onReqClose;

protected:
    void OnCreate() override {
        UIPopupBase::OnCreate();
        onReqOpen.Add({this, &UIPopupGlobal::Open});
        onReqClose.Add({this, &UIPopupBase::Close});
    }

    void OnDestroy() override {
        UIPopupBase::OnDestroy();
        onReqOpen.Delete({this, &UIPopupGlobal::Open});
        onReqClose.Delete({this, &UIPopupBase::Close});
    }
};

/// The form whose request carries only a close callback.
template <class T>
class UIPopupGlobal<T, void> : public UIPopupBase {
public:
    /// These tell whether an instance answered.
    static bool RequestOpen(EventEx::On<> onClose = {}) { return onReqOpen.Call(std::move(onClose)); }
    static bool RequestClose() { return onReqClose.Call(); }

    static Ref<T> GetPopup() { return instance; }

    /// The one created last.
    static inline Ref<T> instance;
    static inline EventEx::Type<EventEx::On<>> onReqOpen;
    static inline EventEx::Type<> onReqClose;

protected:
    void OnCreate() override {
        UIPopupBase::OnCreate();
        instance = static_cast<T*>(this);
        onReqOpen.Add({this, &UIPopupBase::Open});
        onReqClose.Add({this, &UIPopupBase::Close});
    }

    void OnDestroy() override {
        UIPopupBase::OnDestroy();
        onReqOpen.Delete({this, &UIPopupBase::Open});
        onReqClose.Delete({this, &UIPopupBase::Close});
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }
};

/// A global popup that can also be opened with an argument.
template <class T, class TArg>
class UIPopupGlobalArg : public UIPopupGlobal<T> {
public:
    using UIPopupGlobal<T>::RequestOpen;
    static bool RequestOpen(TArg arg, EventEx::On<> onClose) {
        return onReqOpenArg.Call(std::move(arg), std::move(onClose));
    }

    static inline EventEx::Type<TArg, EventEx::On<>> onReqOpenArg;

protected:
    virtual void OpenArg(TArg /*arg*/, EventEx::On<> onClose) { this->Open(std::move(onClose)); }

    void OnCreate() override {
        UIPopupGlobal<T>::OnCreate();
        onReqOpenArg.Add({this, &UIPopupGlobalArg::OpenArg});
    }

    void OnDestroy() override {
        UIPopupGlobal<T>::OnDestroy();
        onReqOpenArg.Delete({this, &UIPopupGlobalArg::OpenArg});
    }
};

/// A global popup that can also be opened with two arguments.
template <class T, class T1, class T2>
class UIPopupGlobalArg2 : public UIPopupGlobalArg<T, T1> {
public:
    using UIPopupGlobalArg<T, T1>::RequestOpen;
    static bool RequestOpen(T1 arg1, T2 arg2, EventEx::On<> onClose) {
        return onReqOpenArg2.Call(std::move(arg1), std::move(arg2), std::move(onClose));
    }

    static inline EventEx::Type<T1, T2, EventEx::On<>> onReqOpenArg2;

protected:
    using UIPopupGlobalArg<T, T1>::OpenArg;
    virtual void OpenArg(T1 /*arg1*/, T2 /*arg2*/, EventEx::On<> onClose) { this->Open(std::move(onClose)); }

    void OnCreate() override {
        UIPopupGlobalArg<T, T1>::OnCreate();
        onReqOpenArg2.Add({this, &UIPopupGlobalArg2::OpenArg});
    }

    void OnDestroy() override {
        UIPopupGlobalArg<T, T1>::OnDestroy();
        onReqOpenArg2.Delete({this, &UIPopupGlobalArg2::OpenArg});
    }
};

} // namespace halvek
