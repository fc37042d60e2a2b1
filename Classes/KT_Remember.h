#pragma once
// Edge detector of one input: a boolean or an integer (the last setter
// decides), with the edges of the last SetBool and a remembered copy that the
// owner updates when it chooses.
#include <cstdint>

class KT_Remember {
public:
    // previous := value; value := b; rose/fell from the two; boolean mode.
    void SetBool(bool b) {
        previous_ = value_;
        value_ = b;
        integerMode_ = false;
        rose_ = b && !previous_;
        fell_ = !b && previous_;
    }
    KT_Remember& SetInt(int32_t n) {
        integerMode_ = true;
        integer_ = n;
        return *this;
    }
    KT_Remember& Increment() { return SetInt(static_cast<int32_t>(static_cast<uint32_t>(integer_) + 1u)); }
    KT_Remember& Add(int32_t n) {
        return SetInt(static_cast<int32_t>(static_cast<uint32_t>(integer_) + static_cast<uint32_t>(n)));
    }
    // Takes the boolean value of another object; the mode stays as it is.
    bool CopyBool(KT_Remember other) {
        value_ = other.value_;
        return value_;
    }

    bool GetBool() const { return value_; }
    int32_t GetInt() const { return integer_; }
    bool Rose() const { return rose_; }
    bool Fell() const { return fell_; }
    bool IsSet() const { return integerMode_ ? true : value_; }
    bool IsClear() const { return integerMode_ ? false : !value_; }
    int32_t GetChange() const {
        return integerMode_ ? static_cast<int32_t>(static_cast<uint32_t>(integer_) - static_cast<uint32_t>(rememberedInteger_))
                            : 0;
    }

    // Against the remembered value of the present mode.
    bool IsChanged() const { return integerMode_ ? integer_ != rememberedInteger_ : value_ != rememberedBool_; }
    KT_Remember& Acknowledge() {
        if (integerMode_) rememberedInteger_ = integer_;
        else rememberedBool_ = value_;
        return *this;
    }
    bool Changed() {
        bool changed = IsChanged();
        Acknowledge();
        return changed;
    }
    bool Rising() { return RisingEdge(true); }
    bool RisingEdge(bool remember) {
        bool edge = IsChanged() && CurrentIsSet();
        if (remember) Acknowledge();
        return edge;
    }
    bool FallingEdge(bool remember) {
        bool edge = IsChanged() && !CurrentIsSet();
        if (remember) Acknowledge();
        return edge;
    }
    bool TurnedOn() { return RisingEdge(true); }
    bool TurnedOff() { return FallingEdge(true); }

    // Boolean mode: the edges against the remembered boolean, which then
    // takes the value. Integer mode: both false, nothing remembered.
    void GetEdges(bool& rose, bool& fell) {
        if (integerMode_) {
            rose = false;
            fell = false;
            return;
        }
        rose = value_ && !rememberedBool_;
        fell = rememberedBool_ && !value_;
        rememberedBool_ = value_;
    }

private:
    bool CurrentIsSet() const { return integerMode_ ? integer_ != 0 : value_; }

    bool value_ = false;
    bool previous_ = false;
    bool rose_ = false;
    bool fell_ = false;
    bool integerMode_ = false;
    bool rememberedBool_ = false;
    int32_t integer_ = -1;
    int32_t rememberedInteger_ = -1;
};
