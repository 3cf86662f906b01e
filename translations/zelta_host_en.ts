<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Códigos de saída: 0 sucesso; 1 recusado pela biblioteca com mensagem própria
(na saída de erro); 2 qualquer outro erro.
</source>
        <translation>Exit codes: 0 success; 1 refused by the library with a message of its own
(on standard error); 2 any other error.
</translation>
    </message>
    <message>
        <source>Instalação: pasta (SQLite) ou URI postgresql://USUARIO@SERVIDOR:PORTA/BANCO (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Installation: folder (SQLite) or URI postgresql://USER@SERVER:PORT/DATABASE (default: the installation in the user&apos;s data folder).</translation>
    </message>
    <message>
        <source>Código da empresa da sessão (padrão: a empresa padrão da instalação).</source>
        <translation>Code of the session&apos;s company (default: the installation&apos;s default company).</translation>
    </message>
    <message>
        <source>Usuário da sessão (padrão: o usuário da instalação). A senha vem de ZELTA_DB_PASSWORD ou, para o usuário da instalação, da sua configuração; nunca da linha de comando.</source>
        <translation>User of the session (default: the installation&apos;s user). The password comes from ZELTA_DB_PASSWORD or, for the installation&apos;s user, from its configuration; never from the command line.</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>CAMINHO</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Idioma das mensagens e das telas: português, espanhol ou inglês (padrão: o do ambiente, LANG).</source>
        <translation>Language of the messages and screens: Portuguese, Spanish or English (default: the environment&apos;s, LANG).</translation>
    </message>
    <message>
        <source>Uso: zelta-host </source>
        <translation>Usage: zelta-host </translation>
    </message>
    <message>
        <source>
Opções:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Sem --db, a instalação é %1.</source>
        <translation>Without --db, the installation is %1.</translation>
    </message>
    <message>
        <source>Uso: zelta-host [SUBCOMANDO] [OPÇÕES]

ZELTA Financeiro: tipos de baixa e custódia de cheques no Bradesco.
Sem subcomando, abre a janela.

Subcomandos:
</source>
        <translation>Usage: zelta-host [SUBCOMMAND] [OPTIONS]

ZELTA Financeiro: write-off types and cheque custody at Bradesco.
Without a subcommand, opens the window.

Subcommands:
</translation>
    </message>
    <message>
        <source>Mostra a ajuda de um subcomando: zelta-host help SUBCOMANDO.</source>
        <translation>Shows the help of a subcommand: zelta-host help SUBCOMMAND.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Opções de sessão (gui, remessa, retorno, conciliacao): --db DIR|URI, --empresa N, --usuario NOME; veja zelta-host help SUBCOMANDO. Sem --db, a instalação é %1.</source>
        <translation>Session options (gui, remessa, retorno, conciliacao): --db DIR|URI, --empresa N, --usuario NAME; see zelta-host help SUBCOMMAND. Without --db, the installation is %1.</translation>
    </message>
    <message>
        <source>Manual: man zelta-host
</source>
        <translation>Manual: man zelta-host
</translation>
    </message>
    <message>
        <source>Opção desconhecida: %1%2</source>
        <translation>Unknown option: %1%2</translation>
    </message>
    <message>
        <source>Falta o valor da opção %1.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Instalação a criar: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Installation to create: folder (SQLite) or URI postgresql:// (default: the installation in the user&apos;s data folder).</translation>
    </message>
    <message>
        <source>Inclui dados de demonstração.</source>
        <translation>Includes demonstration data.</translation>
    </message>
    <message>
        <source>Restaura a instalação de uma cópia feita por zelta-host copia (só numa pasta).</source>
        <translation>Restores the installation from a copy made by zelta-host copia (folders only).</translation>
    </message>
    <message>
        <source>As opções --de e --demo não são usadas juntas.</source>
        <translation>The options --de and --demo are not used together.</translation>
    </message>
    <message>
        <source>Instalação restaurada em %1 da cópia %2.</source>
        <translation>Installation restored in %1 from the copy %2.</translation>
    </message>
    <message>
        <source>Instalação criada em %1.</source>
        <translation>Installation created in %1.</translation>
    </message>
    <message>
        <source>Instalação a atualizar: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Installation to upgrade: folder (SQLite) or URI postgresql:// (default: the installation in the user&apos;s data folder).</translation>
    </message>
    <message>
        <source>Instalação: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Installation: folder (SQLite) or URI postgresql:// (default: the installation in the user&apos;s data folder).</translation>
    </message>
    <message>
        <source>Instalação %1 verificada: nenhum problema encontrado.</source>
        <translation>Installation %1 checked: no problem found.</translation>
    </message>
    <message>
        <source>Instalação %1: %2 problema(s) encontrado(s). Restaure-a de uma cópia (zelta-host init --de).</source>
        <translation>Installation %1: %2 problem(s) found. Restore it from a copy (zelta-host init --de).</translation>
    </message>
    <message>
        <source>Arquivo da cópia, que ainda não existe.</source>
        <translation>File of the copy, which must not exist yet.</translation>
    </message>
    <message>
        <source>Instalação: pasta (SQLite) (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Installation: folder (SQLite) (default: the installation in the user&apos;s data folder).</translation>
    </message>
    <message>
        <source>Cópia da instalação %1 gravada em %2.</source>
        <translation>Copy of the installation %1 saved in %2.</translation>
    </message>
    <message>
        <source>zelta-host: não há display gráfico (DISPLAY) para abrir a janela.</source>
        <translation>zelta-host: there is no graphical display (DISPLAY) to open the window on.</translation>
    </message>
    <message>
        <source>Usuário cuja senha é definida. A nova senha é lida da entrada padrão (no terminal, digitada duas vezes sem aparecer).</source>
        <translation>User whose password is set. The new password is read from standard input (on a terminal, typed twice without being shown).</translation>
    </message>
    <message>
        <source>A senha do usuário %1 é a da configuração da instalação e não é trocada aqui.</source>
        <translation>The password of user %1 is the one in the installation&apos;s configuration and is not changed here.</translation>
    </message>
    <message>
        <source>Nova senha de %1: </source>
        <translation>New password for %1: </translation>
    </message>
    <message>
        <source>A senha não pode ser vazia.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <source>Repita a nova senha: </source>
        <translation>Repeat the new password: </translation>
    </message>
    <message>
        <source>As senhas digitadas não conferem.</source>
        <translation>The passwords typed do not match.</translation>
    </message>
    <message>
        <source>Senha do usuário %1 definida.</source>
        <translation>Password of user %1 set.</translation>
    </message>
    <message>
        <source>Abre a janela (o padrão quando nenhum subcomando é dado).</source>
        <translation>Opens the window (the default when no subcommand is given).</translation>
    </message>
    <message>
        <source>Cria uma instalação do banco de dados, vazia ou com dados de demonstração.</source>
        <translation>Creates an installation of the database, empty or with demonstration data.</translation>
    </message>
    <message>
        <source>Grava o arquivo de remessa de custódia de cheques de um lote (Bradesco) e registra o lote como enviado.</source>
        <translation>Saves the cheque custody remittance file of a batch (Bradesco) and records the batch as sent.</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno de custódia de cheques do Bradesco para uma conta.</source>
        <translation>Imports Bradesco&apos;s cheque custody return file for an account.</translation>
    </message>
    <message>
        <source>Mostra a conciliação da custódia de cheques da empresa: os lotes, os cheques confirmados pelo banco e os pendentes (ou os cheques de um lote).</source>
        <translation>Shows the company&apos;s cheque custody reconciliation: the batches, the cheques the bank confirmed and those pending (or the cheques of one batch).</translation>
    </message>
    <message>
        <source>Define a senha de um usuário da instalação (feito pelo usuário da instalação).</source>
        <translation>Sets the password of a user of the installation (done by the installation&apos;s user).</translation>
    </message>
    <message>
        <source>Atualiza uma instalação feita por uma versão anterior (feito pelo dono da instalação).</source>
        <translation>Upgrades an installation made by an earlier version (done by the installation&apos;s owner).</translation>
    </message>
    <message>
        <source>Verifica se os arquivos da instalação estão íntegros (páginas, índices e chaves estrangeiras).</source>
        <translation>Checks that the installation&apos;s files are sound (pages, indexes and foreign keys).</translation>
    </message>
    <message>
        <source>Grava uma cópia de uma instalação SQLite enquanto ela é usada (zelta-host init a restaura).</source>
        <translation>Saves a copy of an SQLite installation while it is in use (zelta-host init restores it).</translation>
    </message>
    <message>
        <source>Subcomando sem registro: %1</source>
        <translation>Subcommand not registered: %1</translation>
    </message>
    <message>
        <source>Argumento inesperado: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Falta a opção --%1.</source>
        <translation>The option --%1 is missing.</translation>
    </message>
    <message>
        <source>A opção --%1 deve ser um número inteiro positivo: %2</source>
        <translation>The option --%1 must be a positive whole number: %2</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Qt %1; SQLite: %2; PostgreSQL: %3; glifos SVG: %4; traduções do Qt: %5</source>
        <translation>Qt %1; SQLite: %2; PostgreSQL: %3; SVG glyphs: %4; Qt translations: %5</translation>
    </message>
    <message>
        <source>Falta o valor da opção --idioma.</source>
        <translation>The option --idioma needs a value.</translation>
    </message>
    <message>
        <source>Idioma desconhecido: %1 (use pt, es ou en).</source>
        <translation>Unknown language: %1 (use pt, es or en).</translation>
    </message>
    <message>
        <source>Subcomando desconhecido: %1</source>
        <translation>Unknown subcommand: %1</translation>
    </message>
    <message>
        <source>Não foi possível escrever a conciliação na saída padrão.</source>
        <translation>The reconciliation could not be written to standard output.</translation>
    </message>
    <message>
        <source>enviado há mais de %1 com cheques pendentes</source>
        <translation>sent more than %1 ago with cheques pending</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Sent on</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Confirmados</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Valor pendente</source>
        <translation>Amount outstanding</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Conciliação da custódia de cheques - empresa %1
</source>
        <translation>Cheque custody reconciliation - company %1
</translation>
    </message>
    <message>
        <source>Posição em %1 (relógio do servidor).

</source>
        <translation>Position at %1 (server&apos;s clock).

</translation>
    </message>
    <message>
        <source>Nenhum lote de custódia nesta empresa.
</source>
        <translation>No custody batch in this company.
</translation>
    </message>
    <message>
        <source>Atenção &quot;sim&quot;: lote %1.
</source>
        <translation>Attention &quot;yes&quot;: batch %1.
</translation>
    </message>
    <message>
        <source> (%1 com atenção)</source>
        <translation> (%1 needing attention)</translation>
    </message>
    <message>
        <source>Lotes abertos</source>
        <translation>Open batches</translation>
    </message>
    <message>
        <source>Lotes aguardando confirmação</source>
        <translation>Batches awaiting confirmation</translation>
    </message>
    <message>
        <source>Cheques pendentes</source>
        <translation>Cheques pending</translation>
    </message>
    <message>
        <source>Último retorno</source>
        <translation>Last return file</translation>
    </message>
    <message>
        <source>Lote de custódia %1 não encontrado na empresa %2.</source>
        <translation>Custody batch %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Drawer</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Payable on</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Retorno importado em</source>
        <translation>Return imported on</translation>
    </message>
    <message>
        <source>Lote %1 - %2 - %3
</source>
        <translation>Batch %1 - %2 - %3
</translation>
    </message>
    <message>
        <source>Empresa %1; posição em %2 (relógio do servidor).
</source>
        <translation>Company %1; position at %2 (server&apos;s clock).
</translation>
    </message>
    <message>
        <source> em %1, há %2</source>
        <translation> on %1, %2 ago</translation>
    </message>
    <message>
        <source> (data de envio não registrada)</source>
        <translation> (send date not recorded)</translation>
    </message>
    <message>
        <source>, por </source>
        <translation>, by </translation>
    </message>
    <message>
        <source>Situação: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Atenção: lote %1.
</source>
        <translation>Attention: batch %1.
</translation>
    </message>
    <message>
        <source>Cheques: %1, R$ %2; confirmados: %3</source>
        <translation>Cheques: %1, R$ %2; confirmed: %3</translation>
    </message>
    <message>
        <source>; pendentes: %1, R$ %2</source>
        <translation>; pending: %1, R$ %2</translation>
    </message>
    <message>
        <source>O lote não tem cheques.
</source>
        <translation>The batch has no cheques.
</translation>
    </message>
    <message>
        <source>Mostra os cheques do lote (ID_CUSTODIA_CHEQUE), cada um confirmado (em que retorno, quando) ou pendente.</source>
        <translation>Shows the cheques of the batch (ID_CUSTODIA_CHEQUE), each confirmed (in which return file, when) or pending.</translation>
    </message>
    <message>
        <source>Imprime só a tabela em CSV (campos separados por ponto e vírgula), com uma linha de cabeçalho.</source>
        <translation>Prints only the table as CSV (fields separated by semicolons), with a header line.</translation>
    </message>
    <message>
        <source>Conferência do retorno %1 (nada foi gravado):</source>
        <translation>Check of return file %1 (nothing was saved):</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Lote %1: nenhum problema encontrado.</source>
        <translation>Batch %1: no problem found.</translation>
    </message>
    <message>
        <source>Lote %1: %2 problema(s) encontrado(s).</source>
        <translation>Batch %1: %2 problem(s) found.</translation>
    </message>
    <message>
        <source>ID_CUSTODIA_CHEQUE do lote.</source>
        <translation>ID_CUSTODIA_CHEQUE of the batch.</translation>
    </message>
    <message>
        <source>Caminho do arquivo de remessa (obrigatório, salvo com --conferir).</source>
        <translation>Path of the remittance file (required, except with --conferir).</translation>
    </message>
    <message>
        <source>Data e hora de envio, &apos;AAAA-MM-DD HH:MM:SS&apos; (padrão: agora).</source>
        <translation>Send date and time, &apos;YYYY-MM-DD HH:MM:SS&apos; (default: now).</translation>
    </message>
    <message>
        <source>Só confere os cheques do lote: lista os problemas na saída e não grava nada (status 1 quando há problemas).</source>
        <translation>Only checks the cheques of the batch: lists the problems on the output and saves nothing (status 1 when there are problems).</translation>
    </message>
    <message>
        <source>Não gera a remessa quando a conferência encontra problemas (status 1).</source>
        <translation>Does not create the remittance when the check finds problems (status 1).</translation>
    </message>
    <message>
        <source>Gera de novo a remessa de um lote já enviado.</source>
        <translation>Creates the remittance of a batch already sent again.</translation>
    </message>
    <message>
        <source>Falta a opção --saida.</source>
        <translation>The option --saida is missing.</translation>
    </message>
    <message>
        <source>Data de envio inválida (use &apos;AAAA-MM-DD HH:MM:SS&apos;): %1</source>
        <translation>Invalid send date (use &apos;YYYY-MM-DD HH:MM:SS&apos;): %1</translation>
    </message>
    <message>
        <source>Data de envio fora do aceito (de 2000-01-01 até um dia depois de agora): %1</source>
        <translation>Send date out of the accepted range (from 2000-01-01 to one day after now): %1</translation>
    </message>
    <message>
        <source>Lote %1: %2</source>
        <translation>Batch %1: %2</translation>
    </message>
    <message>
        <source> Use --reenviar para gerar a remessa novamente.</source>
        <translation> Use --reenviar to create the remittance again.</translation>
    </message>
    <message>
        <source>Remessa não gerada (--estrito): </source>
        <translation>Remittance not created (--estrito): </translation>
    </message>
    <message>
        <source>Remessa do lote %1 gravada em %2.</source>
        <translation>Remittance of batch %1 saved in %2.</translation>
    </message>
    <message>
        <source>SEQUENCIAL_CONTA_CORRENTE da conta.</source>
        <translation>SEQUENCIAL_CONTA_CORRENTE of the account.</translation>
    </message>
    <message>
        <source>Caminho do arquivo de retorno.</source>
        <translation>Path of the return file.</translation>
    </message>
    <message>
        <source>Só confere o arquivo, linha a linha, sem gravar nada (status 1 quando seria recusado).</source>
        <translation>Only checks the file, line by line, saving nothing (status 1 when it would be refused).</translation>
    </message>
    <message>
        <source>Retorno %1 importado: %2 cheque(s).</source>
        <translation>Return file %1 imported: %2 cheque(s).</translation>
    </message>
</context>
<context>
    <name>InstallationText</name>
    <message>
        <source>O usuário %1 não existe no servidor.</source>
        <translation>User %1 does not exist on the server.</translation>
    </message>
    <message>
        <source>O usuário %1 não é usuário desta instalação (não tem o papel %2 nem o papel %3): a senha dele não é definida aqui.</source>
        <translation>User %1 is not a user of this installation (holds neither role %2 nor role %3): their password is not set here.</translation>
    </message>
    <message>
        <source>A senha do usuário %1 não é definida pelo ZELTA Financeiro: é uma conta %2 do servidor.</source>
        <translation>The password of user %1 is not set by ZELTA Financeiro: it is an account %2 of the server.</translation>
    </message>
    <message>
        <source>da própria instalação</source>
        <translation>of the installation&apos;s own</translation>
    </message>
    <message>
        <source>O usuário %1 não existe nesta instalação.</source>
        <translation>User %1 does not exist in this installation.</translation>
    </message>
    <message>
        <source>Informe o usuário.</source>
        <translation>Enter the user.</translation>
    </message>
    <message>
        <source>A senha não pode ser vazia.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o banco de dados: </source>
        <translation>The database could not be opened: </translation>
    </message>
    <message>
        <source> Não apague os arquivos que estão nela (%1): podem guardar os dados.</source>
        <translation> Do not delete the files in it (%1): they may hold the data.</translation>
    </message>
    <message>
        <source>A instalação em %1 está danificada ou incompleta (%2).%3 Restaure a instalação inteira de uma cópia, numa pasta nova: zelta-host init --db NOVA_PASTA --de ARQUIVO_DA_COPIA (uma cópia feita por zelta-host copia), ou os quatro arquivos de um mesmo backup. Se ela nunca foi usada (a criação foi interrompida), crie outra numa pasta nova com zelta-host init.</source>
        <translation>The installation in %1 is damaged or incomplete (%2).%3 Restore the whole installation from a copy, in a new folder: zelta-host init --db NEW_FOLDER --de COPY_FILE (a copy made by zelta-host copia), or the four files of one same backup. If it was never used (its creation was interrupted), create another one in a new folder with zelta-host init.</translation>
    </message>
    <message>
        <source>Sem permissão para abrir a pasta da instalação %1: peça ao dono dela (ou ao administrador) o acesso, ou use uma instalação sua.</source>
        <translation>No permission to open the installation folder %1: ask its owner (or the administrator) for access, or use an installation of your own.</translation>
    </message>
    <message>
        <source>Instalação do banco de dados não encontrada em %1 (falta zelta.db).</source>
        <translation>Database installation not found in %1 (zelta.db is missing).</translation>
    </message>
    <message>
        <source>falta </source>
        <translation>missing: </translation>
    </message>
    <message>
        <source>faltam </source>
        <translation>missing: </translation>
    </message>
    <message>
        <source>%1.db está vazio ou danificado: faltam tabelas nele</source>
        <translation>%1.db is empty or damaged: tables are missing from it</translation>
    </message>
    <message>
        <source>Já existe uma instalação em %1.</source>
        <translation>There is already an installation in %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1 no disco: %2</source>
        <translation>%1 could not be written to disk: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta </source>
        <translation>Could not create the folder </translation>
    </message>
    <message>
        <source>Não foi possível criar uma pasta temporária em %1.</source>
        <translation>Could not create a temporary folder in %1.</translation>
    </message>
    <message>
        <source>Não foi possível pôr a instalação em </source>
        <translation>Could not place the installation in </translation>
    </message>
    <message>
        <source>: a pasta foi criada durante a instalação.</source>
        <translation>: the folder was created during the installation.</translation>
    </message>
    <message>
        <source>: o arquivo %1 apareceu durante a instalação.</source>
        <translation>: the file %1 appeared during the installation.</translation>
    </message>
    <message>
        <source>%1 não é uma pasta.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Não foi possível criar %1: %2</source>
        <translation>Could not create %1: %2</translation>
    </message>
    <message>
        <source>A cópia %1 está danificada: %2</source>
        <translation>The copy %1 is damaged: %2</translation>
    </message>
    <message>
        <source>A cópia %1 não tem o usuário da instalação (%2).</source>
        <translation>The copy %1 lacks the installation&apos;s user (%2).</translation>
    </message>
    <message>
        <source>Usuário ou senha inválidos para o banco de dados (usuário %1).</source>
        <translation>Invalid user or password for the database (user %1).</translation>
    </message>
    <message>
        <source>Não foi possível gravar a configuração em %1: %2</source>
        <translation>Could not write the configuration in %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar a configuração em </source>
        <translation>Could not write the configuration in </translation>
    </message>
    <message>
        <source>Não foi possível proteger a configuração em </source>
        <translation>Could not protect the configuration in </translation>
    </message>
    <message>
        <source>Uma instalação num servidor PostgreSQL é restaurada com as ferramentas do servidor (pg_restore ou psql): veja o README.</source>
        <translation>An installation on a PostgreSQL server is restored with the server&apos;s tools (pg_restore or psql): see the README.</translation>
    </message>
    <message>
        <source>A instalação %1 é de uma versão anterior do ZELTA Financeiro e precisa ser atualizada: o administrador dela executa zelta-host atualizar --db %1.</source>
        <translation>The installation %1 is from an earlier version of ZELTA Financeiro and needs to be upgraded: its administrator runs zelta-host atualizar --db %1.</translation>
    </message>
    <message>
        <source>Falta a configuração da instalação (%1), que diz com que usuário e senha entrar: restaure-a de uma cópia de segurança, ou informe o usuário e a senha em ZELTA_DB_USER e ZELTA_DB_PASSWORD.</source>
        <translation>The installation&apos;s configuration (%1), which says which user and password to sign in with, is missing: restore it from a backup, or give the user and password in ZELTA_DB_USER and ZELTA_DB_PASSWORD.</translation>
    </message>
    <message>
        <source>Instalação em %1 atualizada.</source>
        <translation>Installation in %1 upgraded.</translation>
    </message>
    <message>
        <source>A instalação %1 já está atualizada.</source>
        <translation>The installation %1 is already up to date.</translation>
    </message>
    <message>
        <source>Só o dono da instalação %1 pode atualizá-la (entre com o usuário que a criou).</source>
        <translation>Only the owner of the installation %1 can upgrade it (sign in with the user who created it).</translation>
    </message>
    <message>
        <source>Instalação %1 atualizada: índices desta versão criados.</source>
        <translation>Installation %1 upgraded: the indexes of this version created.</translation>
    </message>
    <message>
        <source>Instalação %1 atualizada: papéis %2 (escriturários) e %3 (auditores), sem senha de papel.</source>
        <translation>Installation %1 upgraded: roles %2 (clerks) and %3 (auditors), with no role password.</translation>
    </message>
    <message>
        <source>A conexão não é de um banco SQLite.</source>
        <translation>The connection is not to an SQLite database.</translation>
    </message>
    <message>
        <source>%1: a linha %2 da tabela %3 aponta para uma linha de %4 que não existe.</source>
        <translation>%1: row %2 of table %3 points to a row of %4 that does not exist.</translation>
    </message>
    <message>
        <source>%1 (chave estrangeira não validada pelo servidor)</source>
        <translation>%1 (foreign key not validated by the server)</translation>
    </message>
    <message>
        <source>A cópia de uma instalação num servidor PostgreSQL é feita com as ferramentas do servidor (pg_dump): veja o README.</source>
        <translation>A copy of an installation on a PostgreSQL server is made with the server&apos;s tools (pg_dump): see the README.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a cópia em %1: %2</source>
        <translation>Could not make the copy in %1: %2</translation>
    </message>
    <message>
        <source>o arquivo já existe.</source>
        <translation>the file already exists.</translation>
    </message>
    <message>
        <source>%1 não pôde ser lido (%2).</source>
        <translation>%1 could not be read (%2).</translation>
    </message>
    <message>
        <source>%1 não é uma cópia de instalação do ZELTA Financeiro (zelta-host copia): %2</source>
        <translation>%1 is not a copy of a ZELTA Financeiro installation (zelta-host copia): %2</translation>
    </message>
    <message>
        <source>o arquivo não existe ou não é um arquivo comum.</source>
        <translation>the file does not exist or is not a regular file.</translation>
    </message>
    <message>
        <source>falta %1.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido: %1 (use postgresql://USUARIO@SERVIDOR:PORTA/BANCO).</source>
        <translation>Invalid database address: %1 (use postgresql://USER@SERVER:PORT/DATABASE).</translation>
    </message>
    <message>
        <source>O endereço do banco de dados não pode conter a senha (%1): use o arquivo de senhas do PostgreSQL (~/.pgpass), PGPASSWORD ou ZELTA_DB_PASSWORD.</source>
        <translation>The database address cannot hold the password (%1): use PostgreSQL&apos;s password file (~/.pgpass), PGPASSWORD or ZELTA_DB_PASSWORD.</translation>
    </message>
    <message>
        <source>O endereço %1 não indica o banco de dados (postgresql://USUARIO@SERVIDOR:PORTA/BANCO).</source>
        <translation>The address %1 does not name the database (postgresql://USER@SERVER:PORT/DATABASE).</translation>
    </message>
    <message>
        <source>Opção não aceita no endereço do banco de dados: %1</source>
        <translation>Option not accepted in the database address: %1</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor PostgreSQL %1: %2</source>
        <translation>Could not connect to the PostgreSQL server %1: %2</translation>
    </message>
    <message>
        <source>o usuário %1 não possui o papel %2 nem o papel %3; peça ao administrador da instalação que lhe conceda um deles</source>
        <translation>user %1 holds neither role %2 nor role %3; ask the installation&apos;s administrator to grant one of them</translation>
    </message>
</context>
<context>
    <name>TextosConciliacao</name>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Confirmado</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Não enviado</source>
        <translation>Not sent</translation>
    </message>
    <message>
        <source>1 dia</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>1 cheque</source>
        <translation>1 cheque</translation>
    </message>
    <message>
        <source>%1 cheques</source>
        <translation>%1 cheques</translation>
    </message>
    <message>
        <source>Nenhum retorno importado.</source>
        <translation>No return file imported.</translation>
    </message>
    <message>
        <source>Retorno %1</source>
        <translation>Return file %1</translation>
    </message>
    <message>
        <source> importado em </source>
        <translation> imported on </translation>
    </message>
</context>
<context>
    <name>TextosConferenciaRemessa</name>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Tipo de pessoa</source>
        <translation>Type of person</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Payable on</translation>
    </message>
    <message>
        <source>pessoa jurídica (J)</source>
        <translation>legal entity (J)</translation>
    </message>
    <message>
        <source>pessoa física (F)</source>
        <translation>individual (F)</translation>
    </message>
    <message>
        <source>não informado (vale como pessoa física)</source>
        <translation>not given (taken as an individual)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (vale como pessoa física)</source>
        <translation>&quot;%1&quot; (taken as an individual)</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Item %1 (cheque %2)</source>
        <translation>Item %1 (cheque %2)</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem caracteres que não são dígitos</source>
        <translation>&quot;%1&quot; has characters that are not digits</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem %2 dígitos; o CMC7 tem %3</source>
        <translation>&quot;%1&quot; has %2 digits; the CMC7 has %3</translation>
    </message>
    <message>
        <source>gravado com separadores (&quot;%1&quot;): o arquivo copia o texto gravado posição a posição e o banco leria outro cheque</source>
        <translation>stored with separators (&quot;%1&quot;): the file copies the stored text position by position and the bank would read another cheque</translation>
    </message>
    <message>
        <source>o dígito %1 (posição %2) é %3, mas o calculado sobre as posições %4 a %5 é %6</source>
        <translation>check digit %1 (position %2) is %3, but the one computed over positions %4 to %5 is %6</translation>
    </message>
    <message>
        <source>repetido: o item %1 deste lote tem o mesmo CMC7</source>
        <translation>repeated: item %1 of this batch has the same CMC7</translation>
    </message>
    <message>
        <source>o mesmo CMC7 está no lote %1 (%2), ainda sem retorno do banco</source>
        <translation>the same CMC7 is in batch %1 (%2), still without a return from the bank</translation>
    </message>
    <message>
        <source>o emitente não tem CPF/CNPJ cadastrado</source>
        <translation>the drawer has no CPF/CNPJ on record</translation>
    </message>
    <message>
        <source>o CPF &quot;%1&quot; tem caracteres que não são dígitos</source>
        <translation>the CPF &quot;%1&quot; has characters that are not digits</translation>
    </message>
    <message>
        <source>o CPF %1 não é válido (todos os dígitos iguais)</source>
        <translation>the CPF %1 is not valid (all digits the same)</translation>
    </message>
    <message>
        <source>os dígitos verificadores do CPF %1 não conferem</source>
        <translation>the check digits of the CPF %1 do not match</translation>
    </message>
    <message>
        <source>%1, mas o documento é um CPF</source>
        <translation>%1, but the document is a CPF</translation>
    </message>
    <message>
        <source>o CNPJ &quot;%1&quot; tem caracteres inválidos (letras maiúsculas ou dígitos nas 12 primeiras posições, dígitos nas 2 últimas)</source>
        <translation>the CNPJ &quot;%1&quot; has invalid characters (capital letters or digits in the first 12 positions, digits in the last 2)</translation>
    </message>
    <message>
        <source>o CNPJ %1 não é válido (todos os dígitos iguais)</source>
        <translation>the CNPJ %1 is not valid (all digits the same)</translation>
    </message>
    <message>
        <source>os dígitos verificadores do CNPJ %1 não conferem</source>
        <translation>the check digits of the CNPJ %1 do not match</translation>
    </message>
    <message>
        <source>o CNPJ alfanumérico %1 não cabe no leiaute do banco, cujos campos de documento são numéricos</source>
        <translation>the alphanumeric CNPJ %1 does not fit the bank&apos;s layout, whose document fields are numeric</translation>
    </message>
    <message>
        <source>%1, mas o documento é um CNPJ: o arquivo o gravaria como CPF</source>
        <translation>%1, but the document is a CNPJ: the file would record it as a CPF</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem %2 caracteres; o CPF tem 11 dígitos e o CNPJ 14 caracteres</source>
        <translation>&quot;%1&quot; has %2 characters; a CPF has 11 digits and a CNPJ 14 characters</translation>
    </message>
    <message>
        <source>%1: o valor deve ser maior que zero</source>
        <translation>%1: the amount must be greater than zero</translation>
    </message>
    <message>
        <source>%1 não cabe nos %2 dígitos do campo</source>
        <translation>%1 does not fit the %2 digits of the field</translation>
    </message>
    <message>
        <source>não informada</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>%1 é anterior à emissão, %2</source>
        <translation>%1 is before the issue date, %2</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 não cabe nos %2 dígitos do campo do total</source>
        <translation>%1 does not fit the %2 digits of the total field</translation>
    </message>
</context>
<context>
    <name>TextosConferenciaRetorno</name>
    <message>
        <source>Conta corrente %1 não encontrada na empresa %2.</source>
        <translation>Current account %1 not found in company %2.</translation>
    </message>
    <message>
        <source>O número da agência da conta</source>
        <translation>The account&apos;s branch number</translation>
    </message>
    <message>
        <source>O número da conta corrente</source>
        <translation>The current account number</translation>
    </message>
    <message>
        <source>emitente não cadastrado</source>
        <translation>drawer not on record</translation>
    </message>
    <message>
        <source>%1, %2, linha de código %3</source>
        <translation>%1, %2, code line %3</translation>
    </message>
    <message>
        <source>cheque encontrado (item %1): %2</source>
        <translation>cheque found (item %1): %2</translation>
    </message>
    <message>
        <source>item da custódia %1 não encontrado</source>
        <translation>custody item %1 not found</translation>
    </message>
    <message>
        <source>cheque não encontrado: %1</source>
        <translation>cheque not found: %1</translation>
    </message>
    <message>
        <source>já importado (item %1) no %2: %3</source>
        <translation>already imported (item %1) in %2: %3</translation>
    </message>
    <message>
        <source>retorno anterior</source>
        <translation>an earlier return file</translation>
    </message>
    <message>
        <source>repetido neste arquivo (item %1, já na linha %2): %3</source>
        <translation>repeated in this file (item %1, already on line %2): %3</translation>
    </message>
    <message>
        <source>item da custódia %1 de um lote de outra conta: %2</source>
        <translation>custody item %1 of a batch of another account: %2</translation>
    </message>
    <message>
        <source>o identificador do item não é um número: %1</source>
        <translation>the item identifier is not a number: %1</translation>
    </message>
    <message>
        <source>a linha de código %1 pertence a mais de um cheque</source>
        <translation>code line %1 belongs to more than one cheque</translation>
    </message>
    <message>
        <source>%1 a importar (%2)</source>
        <translation>%1 to import (%2)</translation>
    </message>
    <message>
        <source>%1 linha(s) de cheque: %2.</source>
        <translation>%1 cheque line(s): %2.</translation>
    </message>
    <message>
        <source>O arquivo seria recusado: %1</source>
        <translation>The file would be refused: %1</translation>
    </message>
    <message>
        <source>O arquivo seria importado.</source>
        <translation>The file would be imported.</translation>
    </message>
    <message>
        <source>O arquivo seria recusado.</source>
        <translation>The file would be refused.</translation>
    </message>
</context>
<context>
    <name>TextosGradeCustodia</name>
    <message>
        <source>Jurídica</source>
        <translation>Legal entity</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Drawer</translation>
    </message>
    <message>
        <source>Pessoa</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Payable on</translation>
    </message>
    <message>
        <source>Nº interno do cheque</source>
        <translation>Internal cheque no.</translation>
    </message>
    <message>
        <source>Código do emitente</source>
        <translation>Drawer code</translation>
    </message>
</context>
<context>
    <name>TextosPlugin</name>
    <message>
        <source>Não foi possível carregar a biblioteca %1: %2</source>
        <translation>Could not load the library %1: %2</translation>
    </message>
    <message>
        <source>A biblioteca ZELTA Financeiro não está carregada.</source>
        <translation>The ZELTA Financeiro library is not loaded.</translation>
    </message>
    <message>
        <source>A biblioteca não oferece a função %1.</source>
        <translation>The library does not offer the function %1.</translation>
    </message>
</context>
<context>
    <name>TextosReservaEnvio</name>
    <message>
        <source>um momento não registrado</source>
        <translation>an unrecorded moment</translation>
    </message>
    <message>
        <source>Lote %1: outra mesa começou a enviá-lo agora mesmo. Tente de novo em instantes.</source>
        <translation>Batch %1: another desk started sending it just now. Try again in a moment.</translation>
    </message>
    <message>
        <source>Lote já enviado em %1 por %2.</source>
        <translation>Batch already sent on %1 by %2.</translation>
    </message>
    <message>
        <source>data não registrada</source>
        <translation>date not recorded</translation>
    </message>
    <message>
        <source>usuário não registrado</source>
        <translation>user not recorded</translation>
    </message>
    <message>
        <source>Lote %1 está sendo enviado por %2 em %3 desde %4.</source>
        <translation>Batch %1 is being sent by %2 at %3 since %4.</translation>
    </message>
    <message>
        <source>outra estação</source>
        <translation>another desk</translation>
    </message>
    <message>
        <source>Lote de custódia %1 não encontrado.</source>
        <translation>Custody batch %1 not found.</translation>
    </message>
    <message>
        <source>A reserva do lote %1 passou para outra mesa durante o envio: a remessa não foi registrada. Confira o lote antes de enviá-lo de novo.</source>
        <translation>The claim on batch %1 passed to another desk during the send: the remittance was not recorded. Check the batch before sending it again.</translation>
    </message>
</context>
<context>
    <name>TextosSessao</name>
    <message>
        <source>Falta a senha do usuário %1 (informe-a ou defina ZELTA_DB_PASSWORD).</source>
        <translation>The password of user %1 is missing (enter it or set ZELTA_DB_PASSWORD).</translation>
    </message>
    <message>
        <source>Não foi possível entrar como %1: %2</source>
        <translation>Could not sign in as %1: %2</translation>
    </message>
    <message>
        <source>O usuário %1 não tem acesso ao ZELTA Financeiro (%2).</source>
        <translation>User %1 has no access to ZELTA Financeiro (%2).</translation>
    </message>
    <message>
        <source>A empresa %1 não existe nesta instalação.</source>
        <translation>Company %1 does not exist in this installation.</translation>
    </message>
</context>
<context>
    <name>TextosTelaCustodia</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>zelta::host::MainWindow</name>
    <message>
        <source>ZELTA - Sistemas Corporativos</source>
        <translation>ZELTA - Corporate Systems</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Encerra o ZELTA Financeiro.</source>
        <translation>Closes ZELTA Financeiro.</translation>
    </message>
    <message>
        <source>&amp;Financeiro</source>
        <translation>Fi&amp;nance</translation>
    </message>
    <message>
        <source>&amp;Tipos de Baixa</source>
        <translation>&amp;Write-off types</translation>
    </message>
    <message>
        <source>Cadastro dos tipos de baixa de títulos.</source>
        <translation>Register of the write-off types of payables and receivables.</translation>
    </message>
    <message>
        <source>&amp;Remessa de Custódia de Cheques - Bradesco...</source>
        <translation>Cheque custody &amp;remittance - Bradesco...</translation>
    </message>
    <message>
        <source>Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco.</source>
        <translation>Saves the remittance file of a batch of cheques for custody at Bradesco.</translation>
    </message>
    <message>
        <source>R&amp;etorno de Custódia de Cheques - Bradesco...</source>
        <translation>Cheque custody return &amp;file - Bradesco...</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno da custódia de cheques do Bradesco.</source>
        <translation>Imports Bradesco&apos;s cheque custody return file.</translation>
    </message>
    <message>
        <source>&amp;Sessão</source>
        <translation>&amp;Session</translation>
    </message>
    <message>
        <source>Trocar de &amp;empresa...</source>
        <translation>Switch &amp;company...</translation>
    </message>
    <message>
        <source>Passa a trabalhar com outra empresa da instalação.</source>
        <translation>Starts working with another company of the installation.</translation>
    </message>
    <message>
        <source>&amp;Religar biblioteca</source>
        <translation>&amp;Rebind library</translation>
    </message>
    <message>
        <source>Liga a biblioteca financeira de novo à conexão desta sessão.</source>
        <translation>Binds the finance library again to this session&apos;s connection.</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Banco: </source>
        <translation>Database: </translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Empresa: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Idioma: </source>
        <translation>Language: </translation>
    </message>
</context>
<context>
    <name>zelta::host::PainelInicial</name>
    <message>
        <source>Tipos de Baixa</source>
        <translation>Write-off types</translation>
    </message>
    <message>
        <source>Cadastro dos tipos de baixa de títulos.</source>
        <translation>Register of the write-off types of payables and receivables.</translation>
    </message>
    <message>
        <source>Remessa de Custódia</source>
        <translation>Custody remittance</translation>
    </message>
    <message>
        <source>Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco.</source>
        <translation>Saves the remittance file of a batch of cheques for custody at Bradesco.</translation>
    </message>
    <message>
        <source>Retorno de Custódia</source>
        <translation>Custody return file</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno da custódia de cheques do Bradesco.</source>
        <translation>Imports Bradesco&apos;s cheque custody return file.</translation>
    </message>
    <message>
        <source>Custódia de cheques</source>
        <translation>Cheque custody</translation>
    </message>
    <message>
        <source>Atuali&amp;zar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Lê de novo a posição da custódia</source>
        <translation>Reads the custody position again</translation>
    </message>
    <message>
        <source>Lotes abertos</source>
        <translation>Open batches</translation>
    </message>
    <message>
        <source>Lotes aguardando confirmação</source>
        <translation>Batches awaiting confirmation</translation>
    </message>
    <message>
        <source>Cheques pendentes</source>
        <translation>Cheques pending</translation>
    </message>
    <message>
        <source>Valor pendente</source>
        <translation>Amount outstanding</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Sent on</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Confirmados</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&amp;Cheques do lote...</source>
        <translation>Batch &amp;cheques...</translation>
    </message>
    <message>
        <source>Mostra os cheques do lote escolhido: confirmados pelo banco ou pendentes</source>
        <translation>Shows the cheques of the chosen batch: confirmed by the bank or pending</translation>
    </message>
    <message>
        <source>Usuário: %1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler a posição da custódia: %1</source>
        <translation>The custody position could not be read: %1</translation>
    </message>
    <message>
        <source>posição em %1</source>
        <translation>position at %1</translation>
    </message>
    <message>
        <source>%1  (%2 com atenção)</source>
        <translation>%1  (%2 needing attention)</translation>
    </message>
    <message>
        <source>Último retorno: </source>
        <translation>Last return file: </translation>
    </message>
    <message>
        <source>Em vermelho, os lotes enviados há mais de %1 que ainda têm cheques pendentes (sem confirmação do banco em nenhum retorno).</source>
        <translation>In red, the batches sent more than %1 ago that still have cheques pending (not confirmed by the bank in any return file).</translation>
    </message>
    <message>
        <source>Atenção: %1 %2. %3</source>
        <translation>Attention: %1 %2. %3</translation>
    </message>
    <message>
        <source>lote pede atenção</source>
        <translation>batch needs attention</translation>
    </message>
    <message>
        <source>lotes pedem atenção</source>
        <translation>batches need attention</translation>
    </message>
    <message>
        <source>Nenhum lote de custódia foi escolhido.</source>
        <translation>No custody batch was chosen.</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_ChequesLoteCustodia</name>
    <message>
        <source>Cheques do lote %1</source>
        <translation>Cheques of batch %1</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime a lista dos cheques do lote</source>
        <translation>Prints the list of the batch&apos;s cheques</translation>
    </message>
    <message>
        <source>C&amp;olunas</source>
        <translation>C&amp;olumns</translation>
    </message>
    <message>
        <source>Escolhe as colunas dos cheques</source>
        <translation>Chooses the cheques&apos; columns</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Drawer</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Payable on</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Retorno importado em</source>
        <translation>Return imported on</translation>
    </message>
    <message>
        <source>Arquivo do retorno</source>
        <translation>Return file</translation>
    </message>
    <message>
        <source>Lote de custódia %1 não encontrado na empresa %2.</source>
        <translation>Custody batch %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Lote %1 - %2 - %3</source>
        <translation>Batch %1 - %2 - %3</translation>
    </message>
    <message>
        <source> em %1, há %2</source>
        <translation> on %1, %2 ago</translation>
    </message>
    <message>
        <source> (data de envio não registrada)</source>
        <translation> (send date not recorded)</translation>
    </message>
    <message>
        <source>, por </source>
        <translation>, by </translation>
    </message>
    <message>
        <source>: a remessa ainda não foi gerada.</source>
        <translation>: the remittance has not been created yet.</translation>
    </message>
    <message>
        <source> Atenção: enviado há mais de %1 e o banco ainda não confirmou todos os cheques.</source>
        <translation> Attention: sent more than %1 ago and the bank has not yet confirmed every cheque.</translation>
    </message>
    <message>
        <source>Situação: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>%1    Valor: R$ %2    Confirmados: %3</source>
        <translation>%1    Amount: R$ %2    Confirmed: %3</translation>
    </message>
    <message>
        <source>    Pendentes: %1 (R$ %2)</source>
        <translation>    Pending: %1 (R$ %2)</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <source>Página </source>
        <translation>Page </translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_ConferenciaRetorno</name>
    <message>
        <source>Conferência do retorno %1</source>
        <translation>Check of return file %1</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fecha a conferência</source>
        <translation>Closes the check</translation>
    </message>
    <message>
        <source> Nada foi gravado.</source>
        <translation> Nothing was saved.</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_Empresa</name>
    <message>
        <source>Trocar de empresa</source>
        <translation>Switch company</translation>
    </message>
    <message>
        <source>&amp;Empresa:</source>
        <translation>C&amp;ompany:</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_Login</name>
    <message>
        <source>ZELTA Financeiro - Entrada</source>
        <translation>ZELTA Financeiro - Sign in</translation>
    </message>
    <message>
        <source>Instalação:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Empresa:</source>
        <translation>C&amp;ompany:</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>E&amp;ntrar</source>
        <translation>Sig&amp;n in</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>(a da configuração da instalação)</source>
        <translation>(the one in the installation&apos;s configuration)</translation>
    </message>
    <message>
        <source>Informe o usuário.</source>
        <translation>Enter the user.</translation>
    </message>
    <message>
        <source>Escolha a empresa.</source>
        <translation>Choose the company.</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_NovaInstalacao</name>
    <message>
        <source>ZELTA Financeiro - Nova instalação</source>
        <translation>ZELTA Financeiro - New installation</translation>
    </message>
    <message>
        <source>Não há instalação do ZELTA Financeiro em
%1.

Deseja criá-la agora?</source>
        <translation>There is no ZELTA Financeiro installation in
%1.

Create it now?</translation>
    </message>
    <message>
        <source>Com &amp;dados de demonstração (duas empresas, contas, cheques e um lote de custódia)</source>
        <translation>With &amp;demonstration data (two companies, accounts, cheques and a custody batch)</translation>
    </message>
    <message>
        <source>&amp;Vazia</source>
        <translation>&amp;Empty</translation>
    </message>
    <message>
        <source>C&amp;riar</source>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_ProblemasRemessa</name>
    <message>
        <source>Conferência do lote %1</source>
        <translation>Check of batch %1</translation>
    </message>
    <message>
        <source>&amp;Gerar assim mesmo</source>
        <translation>&amp;Generate anyway</translation>
    </message>
    <message>
        <source>Grava a remessa com os cheques como estão</source>
        <translation>Saves the remittance with the cheques as they are</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Não grava a remessa</source>
        <translation>Does not save the remittance</translation>
    </message>
    <message>
        <source>Fecha a lista</source>
        <translation>Closes the list</translation>
    </message>
    <message>
        <source>1 problema no lote %1.</source>
        <translation>1 problem in batch %1.</translation>
    </message>
    <message>
        <source>%1 problemas no lote %2.</source>
        <translation>%1 problems in batch %2.</translation>
    </message>
    <message>
        <source> O banco pode recusar estes cheques ou lê-los de outra forma.</source>
        <translation> The bank may refuse these cheques or read them otherwise.</translation>
    </message>
    <message>
        <source> Gerar a remessa assim mesmo?</source>
        <translation> Create the remittance anyway?</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_RemessaCustodiaCheque</name>
    <message>
        <source>Remessa de Custódia de Cheques - Bradesco</source>
        <translation>Cheque custody remittance - Bradesco</translation>
    </message>
    <message>
        <source>Nenhum lote de custódia foi escolhido.</source>
        <translation>No custody batch was chosen.</translation>
    </message>
    <message>
        <source>A data de envio não é válida.</source>
        <translation>The send date is not valid.</translation>
    </message>
    <message>
        <source>&amp;Gerar Remessa</source>
        <translation>&amp;Generate remittance</translation>
    </message>
    <message>
        <source>Confere o lote e grava o arquivo de remessa</source>
        <translation>Checks the batch and saves the remittance file</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Lista os cheques que o banco recusaria, sem gravar nada</source>
        <translation>Lists the cheques the bank would refuse, saving nothing</translation>
    </message>
    <message>
        <source>C&amp;olunas</source>
        <translation>C&amp;olumns</translation>
    </message>
    <message>
        <source>Escolhe as colunas dos cheques</source>
        <translation>Chooses the cheques&apos; columns</translation>
    </message>
    <message>
        <source>Lotes de custódia</source>
        <translation>Custody batches</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Sent on</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Nome da conta</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Cheques do lote</source>
        <translation>Cheques of the batch</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Arquivo de remessa:</source>
        <translation>Remittance file:</translation>
    </message>
    <message>
        <source>Cheques do lote %1</source>
        <translation>Cheques of batch %1</translation>
    </message>
    <message>
        <source>%1 %2    Total: R$ %3</source>
        <translation>%1 %2    Total: R$ %3</translation>
    </message>
    <message>
        <source>cheque</source>
        <translation>cheque</translation>
    </message>
    <message>
        <source>cheques</source>
        <translation>cheques</translation>
    </message>
    <message>
        <source> Gerar novamente?</source>
        <translation> Create it again?</translation>
    </message>
    <message>
        <source>Arquivo de remessa gravado em %1.</source>
        <translation>Remittance file saved in %1.</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado no lote %1.</source>
        <translation>No problem found in batch %1.</translation>
    </message>
    <message>
        <source>Arquivo de remessa</source>
        <translation>Remittance file</translation>
    </message>
    <message>
        <source>Remessa (*.REM *.rem *.txt);;Todos (*)</source>
        <translation>Remittance (*.REM *.rem *.txt);;All (*)</translation>
    </message>
    <message>
        <source>O usuário %1 não pode enviar lotes: seus direitos não permitem alterações.</source>
        <translation>User %1 cannot send batches: their rights do not allow changes.</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_RetornoCustodiaChequeDetalhe</name>
    <message>
        <source>Retorno de Custódia de Cheques - Bradesco</source>
        <translation>Cheque custody return file - Bradesco</translation>
    </message>
    <message>
        <source>Informe o arquivo de retorno.</source>
        <translation>Enter the return file.</translation>
    </message>
    <message>
        <source>Conta corrente %1 não encontrada na empresa %2.</source>
        <translation>Current account %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Nenhum retorno foi iniciado.</source>
        <translation>No return file import was started.</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Confere o arquivo de retorno linha a linha, sem gravar nada</source>
        <translation>Checks the return file line by line, saving nothing</translation>
    </message>
    <message>
        <source>&amp;Processar Arquivo</source>
        <translation>&amp;Process file</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno do banco</source>
        <translation>Imports the bank&apos;s return file</translation>
    </message>
    <message>
        <source>C&amp;olunas</source>
        <translation>C&amp;olumns</translation>
    </message>
    <message>
        <source>Escolhe as colunas dos cheques</source>
        <translation>Chooses the cheques&apos; columns</translation>
    </message>
    <message>
        <source>Conta corrente:</source>
        <translation>Current account:</translation>
    </message>
    <message>
        <source>Arquivo de retorno:</source>
        <translation>Return file:</translation>
    </message>
    <message>
        <source>Escolha a conta corrente e o arquivo de retorno do banco. &quot;Conferir&quot; mostra o que a importação faria, sem gravar nada; &quot;Processar Arquivo&quot; importa. Os cheques do retorno aparecem aqui.</source>
        <translation>Choose the current account and the bank&apos;s return file. &quot;Check&quot; shows what the import would do, saving nothing; &quot;Process file&quot; imports it. The return file&apos;s cheques appear here.</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Item do retorno</source>
        <translation>Return item</translation>
    </message>
    <message>
        <source>%1 - Ag. %2 - C/C %3</source>
        <translation>%1 - Br. %2 - Acc. %3</translation>
    </message>
    <message>
        <source>Retorno %1 não encontrado.</source>
        <translation>Return file %1 not found.</translation>
    </message>
    <message>
        <source>Retorno %1 - arquivo %2 - importado em %3 por %4</source>
        <translation>Return file %1 - file %2 - imported on %3 by %4</translation>
    </message>
    <message>
        <source>%1 %2    Total: R$ %3</source>
        <translation>%1 %2    Total: R$ %3</translation>
    </message>
    <message>
        <source>cheque</source>
        <translation>cheque</translation>
    </message>
    <message>
        <source>cheques</source>
        <translation>cheques</translation>
    </message>
    <message>
        <source>Escolha a conta corrente.</source>
        <translation>Choose the current account.</translation>
    </message>
    <message>
        <source>Conferência de %1: %2 Nada foi gravado.</source>
        <translation>Check of %1: %2 Nothing was saved.</translation>
    </message>
    <message>
        <source>A importação de %1 não foi feita: %2. Nada foi gravado.</source>
        <translation>The import of %1 was not done: %2. Nothing was saved.</translation>
    </message>
    <message>
        <source> Continua em vista o retorno importado antes.</source>
        <translation> The return file imported before stays in view.</translation>
    </message>
    <message>
        <source>o arquivo foi recusado (o motivo está na mensagem mostrada)</source>
        <translation>the file was refused (the reason is in the message shown)</translation>
    </message>
    <message>
        <source>Retorno %1 importado: %2 cheque(s).</source>
        <translation>Return file %1 imported: %2 cheque(s).</translation>
    </message>
    <message>
        <source>Arquivo de retorno</source>
        <translation>Return file</translation>
    </message>
    <message>
        <source>Retorno (*.RET *.ret *.txt);;Todos (*)</source>
        <translation>Return file (*.RET *.ret *.txt);;All (*)</translation>
    </message>
</context>
</TS>
