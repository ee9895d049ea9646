#include "app/form_sparvik.h"
#include "app/forms.h"
#include "halloffame/form_top_ten.h"
#include "halloffame/high_score_table.h"
#include "platform/gui/lcd_label.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

// Damaged table files from tests/faults/tables, each as the Speedy table when the Top 10
// command runs, between games ("00") and with a score to enter ("05"): the window shows the
// table, with or without the name entry, or an error box says what is wrong; the file is
// never changed, and the game goes on.
class TestMalformedTables : public QObject {
    Q_OBJECT

    struct Case {
        const char* file;
        const char* betweenGames; // what the command shows with "00" on the display
        const char* withARecord;  // and with "05"
    };
    static constexpr const char* Table = "the table";
    static constexpr const char* Entry = "the table with the name entry";

    static QList<Case> corpus()
    {
        return {
            {"binary_garbage.kvx", Table, "'' is not a valid integer value"},
            {"nul_bytes.kvx", Table, Entry},
            {"one_mb_line.kvx", Table, Entry},
            {"ten_thousand_lines.kvx", Table, Table},
            {"huge_number_in_row_10.kvx", "'2147483648' is not a valid integer value",
             "'2147483648' is not a valid integer value"},
            {"huge_number_in_row_1.kvx", Table, "'99999999999999999999' is not a valid integer value"},
            {"largest_score.kvx", Table, Entry},
            {"negative_scores.kvx", Entry, Entry}, // even 0 beats a negative tenth place
            {"non_numeric_in_row_10.kvx", "'abc' is not a valid integer value", "'abc' is not a valid integer value"},
            {"non_numeric_in_row_3.kvx", Table, "'x' is not a valid integer value"},
            {"ctrl_z_after_line_4.kvx", Table, Entry},
            {"no_line_ends.kvx", Table, "'9b' is not a valid integer value"},
            {"lf_only.kvx", Table, "'90\np2' is not a valid integer value"},
            {"cr_only.kvx", Table, Entry},
            {"empty.kvx", Table, Entry},
            {"only_separators.kvx", "'' is not a valid integer value", "'' is not a valid integer value"},
            {"six_hundred_separators.kvx", Table, "'' is not a valid integer value"},
            {"eleven_lines.kvx", Table, Entry},
            {"utf8_byte_order_mark.kvx", Table, Entry},
            {"trailing_blank_in_row_10.kvx", "'0 ' is not a valid integer value", "'0 ' is not a valid integer value"},
            {"signs_and_leading_zeros.kvx", Table, Entry},
            {"control_characters_in_names.kvx", Table, Entry},
            {"no_final_line_end.kvx", Table, Entry},
        };
    }

    static QString folder() { return QStringLiteral(SPARVIK_SOURCE_DIR "/tests/faults/tables"); }

    static QString outcome(QWidget* window)
    {
        if (window == FormTopTen)
            return QString::fromLatin1(FormTopTen->HC->EditNimi->isVisible() ? Entry : Table);
        const auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || box->icon() != QMessageBox::Critical)
            return QStringLiteral("an unexpected window: ") + ModalScript::describe(window);
        return box->text();
    }

private slots:

    void everyFileOfTheCorpusIsTried()
    {
        QStringList tried;
        for (const Case& c : corpus())
            tried << QString::fromLatin1(c.file);
        tried.sort();
        QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name), tried);
    }

    void aDamagedTableShowsOrSaysWhatIsWrongAndStaysAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("expected");
        for (const Case& c : corpus()) {
            QTest::addRow("%s, between games", c.file) << c.file << "00" << c.betweenGames;
            QTest::addRow("%s, with a record", c.file) << c.file << "05" << c.withARecord;
        }
    }
    void aDamagedTableShowsOrSaysWhatIsWrongAndStaysAsItWas()
    {
        QFETCH(QString, file);
        QFETCH(QString, score);
        QFETCH(QString, expected);
        QFile source(folder() + QLatin1Char('/') + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();

        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", bytes);
        FormSparvik->LCDLabelScore->SetCaption(score);
        QString shown;
        run.modals.then([&](QWidget* w) { shown = outcome(w); });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY2(run.modals.done() && run.modals.unexpected().isEmpty(), qPrintable(run.modals.seen().join(" / ")));
        QCOMPARE(shown, expected);
        QCOMPARE(run.readFile("hiscrs.kvx"), bytes);

        // The game goes on.
        Player player(run);
        player.newGame();
        QVERIFY(player.nextTick());
        QCOMPARE(Player::litLamps().size(), 1);
    }
};

SPARVIK_TEST_MAIN(TestMalformedTables)
#include "test_malformed_tables.moc"
