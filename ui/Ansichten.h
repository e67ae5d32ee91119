#pragma once
// The views of the window models: one factory per model type, and the views
// made by them, owned here and destroyed last-made first.

#include <QObject>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class TForm;
class TFensterView;

class TAnsichten : public QObject {
public:
    // With the factories of every window of the program.
    TAnsichten();
    ~TAnsichten() override;

    template <class Modell, class Ansicht>
    void anmelden() {
        m_fabriken[std::type_index(typeid(Modell))] = [](TForm& f) -> std::unique_ptr<TFensterView> {
            return std::make_unique<Ansicht>(static_cast<Modell&>(f));
        };
    }
    // The view of a model whose type has a factory; nullptr for the others.
    TFensterView* erzeugen(TForm& modell);
    // Destroys every view, the last made first, while their models still live.
    void entfernen();

private:
    void entfernen(TFensterView* ansicht);
    std::unordered_map<std::type_index, std::function<std::unique_ptr<TFensterView>(TForm&)>> m_fabriken;
    std::vector<std::unique_ptr<TFensterView>> m_ansichten;
};
